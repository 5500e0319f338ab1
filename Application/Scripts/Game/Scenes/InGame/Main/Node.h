#pragma once

#include <functional>

#include "Application/Scripts/Game/System/Component/ButtonExt.h"
#include "Platform/Engine/Animation/Animator.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Ref.h"

namespace engine {
class FieldTable;
}  // namespace engine

namespace Scripts::Game::Scenes::InGame::Main {

// One cell of the grid: a character's button and its animations. Only an enabled cell takes a
// tap, shakes or leaves; every state is played through the cell's one animation driver, so a
// new play ends the one before it.
class Node : public engine::Component {
  ENGINE_COMPONENT(Node)

 public:
  using Callback = std::function<void()>;

  static void Fields(engine::FieldTable& t);

  ButtonExt& ButtonOjisan() { return buttonOjisan; }
  bool IsHit() const { return isHit; }
  void SetIsHit(bool hit) { isHit = hit; }
  const std::function<void(Node*)>& TouchAction() const { return touchAction; }
  void SetTouchAction(std::function<void(Node*)> action) { touchAction = std::move(action); }

  // A tap on the button reports this cell to TouchAction, when one is set.
  void Init();
  // An enabled cell is disabled and plays "Out"; a disabled one does nothing, callback_ included.
  void MoveOut(Callback callback_);
  // Plays "In", enabled or not.
  void MoveIn(Callback callback_);
  void Shake(Callback callback_);
  void ShakeHorizontal(Callback callback_);
  void ShakeVertical(Callback callback_);

 private:
  void play(const char* state, Callback callback_);

  ButtonExt buttonOjisan;
  engine::Ref<engine::Animator> animator;
  bool isHit = false;
  std::function<void(Node*)> touchAction;
};

}  // namespace Scripts::Game::Scenes::InGame::Main
