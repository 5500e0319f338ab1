#pragma once

#include <functional>

#include "Application/Scripts/System/App/SceneArgs.h"
#include "Platform/Engine/Objects/Routine.h"

// What a controller of part of a screen offers.
class IController {
 public:
  virtual ~IController() = default;

  virtual void In(std::function<void()> action_) = 0;
  virtual void Out(std::function<void()> action_) = 0;
  virtual engine::Routine OnAwake() = 0;
  virtual engine::Routine Init(SceneArgs param_) = 0;
};
