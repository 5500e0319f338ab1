#pragma once

#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/UI/Button.h"

namespace engine {
class FieldTable;
}  // namespace engine

namespace Scripts::Game::Scenes::Title {

// The developer toggle; the title hides it on every entry.
class CtrlDebug : public engine::Component {
  ENGINE_COMPONENT(CtrlDebug)

 public:
  static void Fields(engine::FieldTable& t);

  engine::Button* ButtonDebug() const { return buttonDebug.Get(); }
  void SetActive(bool enable) { Owner().SetActive(enable); }

 private:
  engine::Ref<engine::Button> buttonDebug;
};

}  // namespace Scripts::Game::Scenes::Title
