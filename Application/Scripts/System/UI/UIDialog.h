#pragma once

#include <functional>
#include <string>

#include "Platform/Engine/Animation/Animator.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Ref.h"

namespace engine {
class FieldTable;
}  // namespace engine

// Base of dialogs: made hidden, shown with the state "In" and hidden with "Out", with all
// input off while either plays. In's action runs before input comes back; Out's after the
// dialog is hidden and input is back.
class UIDialog : public engine::Component {
  ENGINE_COMPONENT(UIDialog)

 public:
  static void Fields(engine::FieldTable& t);

  virtual void In(std::function<void()> result_);
  virtual void Out(std::function<void()> result_);

 protected:
  virtual void OnAwakePrev() {}
  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual void OnIn() {}
  virtual void OnOut() {}

  void Awake() override;
  void Start() override;
  // Hidden or destroyed mid-animation: the routine that would have given input back is gone.
  void OnDisable() override;
  void OnDestroy() override;

  engine::Ref<engine::Animator> m_anim;
  std::string clipIn = "In";
  std::string clipOut = "Out";

 private:
  void play(const std::string& state_, std::function<void()> done_);
  void releaseInput();

  int m_pending = 0;
};
