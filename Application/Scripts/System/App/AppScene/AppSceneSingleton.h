#pragma once

#include "Application/Scripts/System/App/AppScene/AppScene.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects/SingletonRegistry.h"

// Base of the screens' roots: one registered root per class. A new root takes the slot and
// destroys the previous one at the end of the frame; a root clears the slot only if it holds it.
template <class T>
class AppSceneSingleton : public AppScene {
 public:
  static T* Instance() {
    auto* e = engine::Engine::CurrentOrNull();
    return e ? e->Singletons().Get<T>() : nullptr;
  }

 protected:
  virtual void OnAwake() {}

  void Awake() override {
    engine::SingletonRegistry& slots = GetEngine().Singletons();
    if (T* previous = slots.Get<T>(); previous && previous != this) GetEngine().Destroy(previous);
    slots.Set<T>(static_cast<T*>(this));
    OnAwake();
  }

  void OnDestroy() override {
    engine::SingletonRegistry& slots = GetEngine().Singletons();
    if (slots.Get<T>() == this) slots.Clear<T>();
  }
};
