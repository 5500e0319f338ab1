#pragma once

#include <functional>

#include "Application/Scripts/Game/Scenes/Common/CtrlHeader.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/FieldTable.h"
#include "Platform/Engine/Ref.h"

// Owner of the shared header; screens set what its back button does.
class CommonMain : public engine::Component {
  ENGINE_COMPONENT(CommonMain)

 public:
  static void Fields(engine::FieldTable& t) { t.Field("ctrlHeader", &CommonMain::ctrlHeader); }

  ::CtrlHeader* CtrlHeader() const { return ctrlHeader.Get(); }
  std::function<void()> ButtonBack;

  // The back button runs ButtonBack when one is set.
  void SetUp();

 private:
  engine::Ref<::CtrlHeader> ctrlHeader;
};
