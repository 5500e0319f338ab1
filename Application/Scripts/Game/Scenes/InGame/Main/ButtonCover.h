#pragma once

#include <functional>

#include "Platform/Engine/Animation/Animator.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/UI/Button.h"

namespace engine {
class FieldTable;
}  // namespace engine

namespace Scripts::Game::Scenes::InGame::Main {

// The curtain over the first game's grid: while it is there, a tap reaches it, not the cells.
class ButtonCover : public engine::Component {
  ENGINE_COMPONENT(ButtonCover)

 public:
  using Callback = std::function<void()>;

  static void Fields(engine::FieldTable& t);

  void AddListener(std::function<void()> action) { buttonCover->AddListener(std::move(action)); }
  void RemoveAllListeners() { buttonCover->RemoveAllListeners(); }
  void EnableButton(bool flag) { buttonCover->SetEnabled(flag); }
  void SetActive(bool flag) { Owner().SetActive(flag); }
  void OutCover(Callback callback_);
  void OnCover(Callback callback_);

 private:
  void play(const char* state, Callback callback_);

  engine::Ref<engine::Button> buttonCover;
  engine::Ref<engine::Animator> animatorCover;
};

}  // namespace Scripts::Game::Scenes::InGame::Main
