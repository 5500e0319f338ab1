#pragma once

#include "Application/Scripts/Game/Scenes/InGame/Main/ButtonCover.h"
#include "Application/Scripts/Game/Scenes/InGame/Main/CtrlNodes.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Ref.h"

namespace engine {
class FieldTable;
}  // namespace engine

namespace Scripts::Game::Scenes::InGame::Main {

// The grid's box: the cells and the cover laid over them.
class CtrlBox : public engine::Component {
  ENGINE_COMPONENT(Scripts::Game::Scenes::InGame::Main::CtrlBox)

 public:
  static void Fields(engine::FieldTable& t);

  // A part the layout left unwired throws engine::NullReference.
  Main::CtrlNodes& CtrlNodes() const { return *ctrlNodes; }
  Main::ButtonCover& ButtonCover() const { return *buttonCover; }

 private:
  engine::Ref<Main::CtrlNodes> ctrlNodes;
  engine::Ref<Main::ButtonCover> buttonCover;
};

}  // namespace Scripts::Game::Scenes::InGame::Main
