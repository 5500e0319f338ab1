#pragma once

#include <functional>
#include <string>

#include "Application/Scripts/Game/Scenes/Common/CtrlHeader.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Ref.h"

namespace engine {
class FieldTable;
}  // namespace engine

// Owner of the shared header; screens set what its back button does.
class CommonMain : public engine::Component {
  ENGINE_COMPONENT(CommonMain)

 public:
  static void Fields(engine::FieldTable& t);

  ::CtrlHeader* CtrlHeader() const { return ctrlHeader.Get(); }
  std::function<void()> ButtonBack;

  // The back button runs ButtonBack when one is set.
  void SetUp();

  // Shows the header with the screen's title (none keeps the label) and its back button, whose
  // press runs the manager's onBack. The header outlives every screen, so the press holds a
  // handle that reads as none once the manager is gone.
  template <class Manager>
  void ShowHeader(const std::string* title, Manager& manager, void (Manager::*onBack)()) {
    if (::CtrlHeader* header = CtrlHeader()) {
      header->SetActive(true);
      // The button first: the label takes its place beside it.
      header->ButtonBack().SetActive(true);
      if (title) header->SetHeaderLabel(*title);
    }
    engine::Ref<Manager> self = &manager;
    ButtonBack = [self, onBack] {
      if (Manager* live = self.Get()) (live->*onBack)();
    };
  }

 private:
  engine::Ref<::CtrlHeader> ctrlHeader;
};
