#pragma once

#include <optional>
#include <string>

#include "Application/Scripts/Game/System/Component/ButtonExt.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/UI/Text.h"

namespace engine {
class FieldTable;
}  // namespace engine

// The shared header: a title or speech line, and the back button. The line is centred on the
// screen and fitted to the box the back button leaves free while it is shown.
class CtrlHeader : public engine::Component {
  ENGINE_COMPONENT(CtrlHeader)

 public:
  static void Fields(engine::FieldTable& t);

  ButtonExt& ButtonBack() { return buttonBack; }
  void SetActive(bool flag_);
  // Sets the text only; the fit from the last UpdateScale stays.
  void SetHeaderLabel(const std::string& text_);
  // Fits the line to the free box by the text-fit rule.
  void UpdateScale();
  engine::Text* HeaderLabel() const { return headerLabel.Get(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  // A span of the header, in units from its centre.
  struct Box {
    float left = 0;
    float right = 0;
  };

  Box FreeBox();
  void Place();

  ButtonExt buttonBack;
  engine::Ref<engine::Text> headerLabel;
  float scaleMax = 1.0f;
  float scaleMin = 0.0f;
  std::optional<Box> authored_;
};
