/*
 * Plays the cover's two animations through one shared helper and hands the caller's callback on to
 * it.
 */
#include "Application/Scripts/Game/Scenes/InGame/Main/ButtonCover.h"

#include "Application/Scripts/System/Utility/AnimatorHelper.h"
#include "Platform/Engine/Fields/FieldTraits.h"

namespace Scripts::Game::Scenes::InGame::Main {

void ButtonCover::OutCover(Callback callback_) { play("Out", std::move(callback_)); }
void ButtonCover::OnCover(Callback callback_) { play("On", std::move(callback_)); }

void ButtonCover::play(const char* state, Callback callback_) {
  AnimatorHelper* helper = AnimatorHelper::Get(animatorCover.Get());
  // Without a helper the callback runs at once, before play returns, so a caller that continues in
  // it, like the start of the first game, still moves on.
  if (!helper) {
    if (callback_) callback_();
    return;
  }
  helper->Play(state, std::move(callback_));
}

void ButtonCover::Fields(engine::FieldTable& t) {
  t.Field("buttonCover", &ButtonCover::buttonCover).Field("animatorCover", &ButtonCover::animatorCover);
}

}  // namespace Scripts::Game::Scenes::InGame::Main
