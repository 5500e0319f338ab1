#pragma once

#include <string>

#include "Application/Scripts/Game/System/Component/ButtonExt.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/UI/Text.h"

namespace engine {
class FieldTable;
}  // namespace engine

// The shared header: a title or speech line, and the back button.
class CtrlHeader : public engine::Component {
  ENGINE_COMPONENT(CtrlHeader)

 public:
  static void Fields(engine::FieldTable& t);

  ButtonExt& ButtonBack() { return buttonBack; }
  void SetActive(bool flag_);
  // Sets the text only; the fit from the last UpdateScale stays.
  void SetHeaderLabel(const std::string& text_);
  void UpdateScale();
  engine::Text* HeaderLabel() const { return headerLabel.Get(); }

 private:
  ButtonExt buttonBack;
  engine::Ref<engine::Text> headerLabel;
  float scaleMax = 1.0f;
  float scaleMin = 0.0f;
};
