#pragma once

#include "Application/Scripts/Game/Scenes/InGame/Main/CtrlBigOjisan.h"
#include "Application/Scripts/Game/Scenes/InGame/Main/CtrlBox.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Ref.h"

namespace engine {
class FieldTable;
}  // namespace engine

namespace Scripts::Game::Scenes::InGame::Main {

// The root of the play layout: the grid's box and the large character.
class InGameMain : public engine::Component {
  ENGINE_COMPONENT(InGameMain)

 public:
  static void Fields(engine::FieldTable& t);

  // A part the layout left unwired throws engine::NullReference.
  Main::CtrlBox& CtrlBox() const { return *ctrlBox; }
  Main::CtrlBigOjisan& CtrlBigOjisan() const { return *ctrlBigOjisan; }

 private:
  engine::Ref<Main::CtrlBox> ctrlBox;
  engine::Ref<Main::CtrlBigOjisan> ctrlBigOjisan;
};

}  // namespace Scripts::Game::Scenes::InGame::Main
