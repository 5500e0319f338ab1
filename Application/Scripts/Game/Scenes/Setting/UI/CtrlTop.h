#pragma once

#include "Application/Scripts/Game/System/Component/ButtonExt.h"
#include "Platform/Engine/Objects/Component.h"

namespace engine {
class FieldTable;
}  // namespace engine

namespace Scripts::Game::Scenes::Setting {

// A back button of the layout's own; the screen uses the Common header's instead.
class CtrlTop : public engine::Component {
  ENGINE_COMPONENT(Scripts::Game::Scenes::Setting::CtrlTop)

 public:
  static void Fields(engine::FieldTable& t);

  ButtonExt& ButtonBack() { return buttonBack; }

 private:
  ButtonExt buttonBack;
};

}  // namespace Scripts::Game::Scenes::Setting
