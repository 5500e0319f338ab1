#pragma once

#include <string>

#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/UI/Text.h"

namespace engine {
class FieldTable;
}  // namespace engine

namespace Scripts::Game::Scenes::InGame::UI {

// A label a layout may carry; no screen writes to one.
class CtrlLabel : public engine::Component {
  ENGINE_COMPONENT(CtrlLabel)

 public:
  static void Fields(engine::FieldTable& t);

  void SetLabel(std::string text) { label->SetText(std::move(text)); }

 private:
  engine::Ref<engine::Text> label;
};

}  // namespace Scripts::Game::Scenes::InGame::UI
