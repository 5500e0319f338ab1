#pragma once

#include "Application/Scripts/Game/System/Component/ButtonExt.h"
#include "Platform/Engine/Objects/Component.h"

namespace engine {
class FieldTable;
}  // namespace engine

namespace Scripts::Game::Scenes::Title {

// The cover: a tap on the title's picture starts a game, as the start button does.
class CtrlBox : public engine::Component {
  ENGINE_COMPONENT(Scripts::Game::Scenes::Title::CtrlBox)

 public:
  static void Fields(engine::FieldTable& t);

  ButtonExt& ButtonCover() { return buttonCover; }

 private:
  ButtonExt buttonCover;
};

}  // namespace Scripts::Game::Scenes::Title
