#pragma once

#include <functional>

#include "Application/Scripts/System/App/SceneArgs.h"
#include "Platform/Engine/Objects/Routine.h"

// What the scene manager sees of a screen's root.
class IAppScene {
 public:
  virtual ~IAppScene() = default;
  virtual void onFrom(const OptionalSceneArgs& args_) = 0;
  virtual void onStart() = 0;
  virtual engine::Routine onLoad(std::function<void()> onLoaded_) = 0;
  virtual engine::Routine onUnLoad() = 0;
};
