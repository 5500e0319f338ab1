#pragma once

#include <functional>

#include "Application/Scripts/Game/System/Component/ButtonExt.h"
#include "Platform/Engine/Animation/Animator.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Ref.h"

namespace engine {
class FieldTable;
}  // namespace engine

namespace Scripts::Game::Scenes::InGame::UI {

// The result panel: top, review and replay, moved in after a finish and off for a game.
class CtrlButton : public engine::Component {
  ENGINE_COMPONENT(Scripts::Game::Scenes::InGame::UI::CtrlButton)

 public:
  using Callback = std::function<void()>;

  static void Fields(engine::FieldTable& t);

  ButtonExt& ButtonTop() { return buttonTop; }
  ButtonExt& ButtonReview() { return buttonReview; }
  ButtonExt& ButtonReplay() { return buttonReplay; }

  void OnMoveIn(Callback callback_);
  void OnMoveOut(Callback callback_);

 private:
  void play(const char* state, Callback callback_);

  engine::Ref<engine::Animator> animator;
  ButtonExt buttonTop;
  ButtonExt buttonReview;
  ButtonExt buttonReplay;
};

}  // namespace Scripts::Game::Scenes::InGame::UI
