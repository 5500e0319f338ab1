#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Application/Scripts/System/App/SceneArgs.h"
#include "Application/Scripts/System/Scenes/IController.h"
#include "Application/Scripts/System/Scenes/IFullScreenAd.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/Objects/Routine.h"


// Base of controllers of part of a screen, with entry and exit operations like a manager's.
class ControllerBase : public engine::Component, public IController {
 public:
  using Action = std::function<void()>;
  enum class MoveType : int32_t { In = 0, InBack = 1, On = 2 };
  using PrepareAction = std::function<void(MoveType, SceneArgs, Action)>;

  const std::function<void(Action)>& BackButtonAction() const { return m_backButtonAction; }
  void SetBackButtonAction(std::function<void(Action)> value_) { m_backButtonAction = std::move(value_); }
  const PrepareAction& PrepareController() const { return m_prepareController; }
  void SetPrepareController(PrepareAction value_) { m_prepareController = std::move(value_); }
  bool IsOnAwake() const { return m_isOnAwake; }
  void SetIsOnAwake(bool value_) { m_isOnAwake = value_; }

  void In(Action action_) override = 0;
  void Out(Action action_) override = 0;
  virtual void InBack(Action action_) = 0;
  virtual void OutBack(Action action_) = 0;
  virtual void On(Action action_) = 0;
  virtual void Off(Action action_) = 0;
  // Waits a frame; the argument is not read.
  engine::Routine Init(SceneArgs param_) override;
  // Marks the controller awake and runs onAwake to its end.
  engine::Routine OnAwake() override;

  // A copy of go_ under go_'s parent, at go_'s local position and scale.
  engine::Object* Clone(engine::Object* go_);
  // As the managers' AdsMobShow, behind the screen-change overlay.
  engine::Routine AdsMobShow(std::shared_ptr<IFullScreenAd> adsBase_, Action onClose_);

 protected:
  virtual engine::Routine onAwake() = 0;

 private:
  std::function<void(Action)> m_backButtonAction;
  PrepareAction m_prepareController;
  bool m_isOnAwake = false;
};
