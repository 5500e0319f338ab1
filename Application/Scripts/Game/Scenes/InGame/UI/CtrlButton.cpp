/*
 * Plays the result panel's "In" and "Off" states through the AnimatorHelper of its animator,
 * passing the caller's callback along.
 */
#include "Application/Scripts/Game/Scenes/InGame/UI/CtrlButton.h"

#include "Application/Scripts/System/Utility/AnimatorHelper.h"
#include "Platform/Engine/Fields/FieldTraits.h"

namespace Scripts::Game::Scenes::InGame::UI {

void CtrlButton::OnMoveIn(Callback callback_) { play("In", std::move(callback_)); }
void CtrlButton::OnMoveOut(Callback callback_) { play("Off", std::move(callback_)); }

void CtrlButton::play(const char* state, Callback callback_) {
  AnimatorHelper* helper = AnimatorHelper::Get(animator.Get());
  // Without a driver the panel cannot animate, so the callback runs at once and the caller is not
  // left waiting; a null callback is allowed.
  if (!helper) {
    if (callback_) callback_();
    return;
  }
  helper->Play(state, std::move(callback_));
}

void CtrlButton::Fields(engine::FieldTable& t) {
  t.Field("animator", &CtrlButton::animator)
      .Field("buttonTop", &CtrlButton::buttonTop)
      .Field("buttonReview", &CtrlButton::buttonReview)
      .Field("buttonReplay", &CtrlButton::buttonReplay);
}

}  // namespace Scripts::Game::Scenes::InGame::UI
