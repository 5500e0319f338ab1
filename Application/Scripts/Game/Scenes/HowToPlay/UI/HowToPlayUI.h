#pragma once

#include "Application/Scripts/Game/Scenes/HowToPlay/UI/CtrlMiddle.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Ref.h"

namespace engine {
class FieldTable;
}  // namespace engine

namespace Scripts::Game::Scenes::HowToPlay {

// The root of the how-to-play layout.
class HowToPlayUI : public engine::Component {
  ENGINE_COMPONENT(HowToPlayUI)

 public:
  static void Fields(engine::FieldTable& t);

  // Throws engine::NullReference when the layout left it unwired.
  HowToPlay::CtrlMiddle& CtrlMiddle() const { return *ctrlMiddle; }

 private:
  engine::Ref<HowToPlay::CtrlMiddle> ctrlMiddle;
};

}  // namespace Scripts::Game::Scenes::HowToPlay
