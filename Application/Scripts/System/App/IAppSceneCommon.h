#pragma once

#include "Application/Scripts/System/App/ILoadingOverlay.h"

namespace engine {
class Object;
}  // namespace engine

// The always-loaded scene's root as the framework sees it: the one switch for all UI input, the
// two loading overlays and the canvas the fades go under. The game's root registers itself
// (Registered<IAppSceneCommon>) as it wakes.
class IAppSceneCommon {
 public:
  virtual ~IAppSceneCommon() = default;

  // While it is off, nothing reacts to input.
  virtual void CollisionAll(bool flag_) = 0;
  // The screen-change overlay, and the one shown while a full-screen ad loads; none when absent.
  virtual ILoadingOverlay* Loading() const = 0;
  virtual ILoadingOverlay* LoadingAds() const = 0;
  // The canvas of the System layer.
  virtual engine::Object* SystemCanvas() const = 0;
};
