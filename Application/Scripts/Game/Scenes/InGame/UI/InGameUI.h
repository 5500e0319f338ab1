#pragma once

#include "Application/Scripts/Game/Scenes/InGame/UI/CtrlButton.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Ref.h"

namespace engine {
class FieldTable;
}  // namespace engine

namespace Scripts::Game::Scenes::InGame::UI {

// The root of the result layout.
class InGameUI : public engine::Component {
  ENGINE_COMPONENT(InGameUI)

 public:
  static void Fields(engine::FieldTable& t);

  // A panel the layout left unwired throws engine::NullReference.
  UI::CtrlButton& CtrlButton() const { return *ctrlButton; }

 private:
  engine::Ref<UI::CtrlButton> ctrlButton;
};

}  // namespace Scripts::Game::Scenes::InGame::UI
