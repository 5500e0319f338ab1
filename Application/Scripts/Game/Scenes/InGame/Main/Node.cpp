/*
 * Turns taps into calls of the touch action and plays the cell's animation states by name. Every
 * move and shake ends in play, which hands the state and its callback to the AnimatorHelper of the
 * cell's animator.
 */
#include "Application/Scripts/Game/Scenes/InGame/Main/Node.h"

#include "Application/Scripts/System/Utility/AnimatorHelper.h"
#include "Platform/Engine/Fields/FieldTraits.h"

namespace Scripts::Game::Scenes::InGame::Main {

// The touch action is looked up at the tap, not here, so SetTouchAction may come before or after
// Init.
void Node::Init() {
  engine::Ref<Node> self = this;
  buttonOjisan.AddListener([self] {
    Node* node = self.Get();
    if (node && node->touchAction) node->touchAction(node);
  });
}

void Node::MoveOut(Callback callback_) {
  if (!buttonOjisan.IsEnable()) return;
  // Disabled before the animation starts, so a second MoveOut during "Out" returns at the check
  // above.
  buttonOjisan.Enable(false);
  if (AnimatorHelper* helper = AnimatorHelper::Get(animator.Get())) helper->Stop();
  play("Out", std::move(callback_));
}

// Leaves the enabled state alone; CtrlNodes::MoveIn enables the cell when the entry ends.
void Node::MoveIn(Callback callback_) {
  if (AnimatorHelper* helper = AnimatorHelper::Get(animator.Get())) helper->Stop();
  play("In", std::move(callback_));
}

void Node::Shake(Callback callback_) { play("Shake", std::move(callback_)); }
void Node::ShakeHorizontal(Callback callback_) { play("ShakeHorizontal", std::move(callback_)); }
void Node::ShakeVertical(Callback callback_) { play("ShakeVertical", std::move(callback_)); }

void Node::play(const char* state, Callback callback_) {
  AnimatorHelper* helper = AnimatorHelper::Get(animator.Get());
  // Without a driver there is no end to wait for, so the callback runs at once and the caller's
  // sequence goes on.
  if (!helper) {
    if (callback_) callback_();
    return;
  }
  helper->Play(state, std::move(callback_));
}

void Node::Fields(engine::FieldTable& t) { t.Field("buttonOjisan", &Node::buttonOjisan).Field("animator", &Node::animator); }

}  // namespace Scripts::Game::Scenes::InGame::Main
