#pragma once

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/SingletonRegistry.h"

// Base of the application-wide managers: the first instance of T registers itself, is kept
// across every scene change and runs OnAwake; later instances stay unregistered.
template <class T>
class MonoSingleton : public engine::Component {
 public:
  // The registered instance, or none; never creates one.
  static T* Instance() {
    auto* e = engine::Engine::CurrentOrNull();
    return e ? e->Singletons().Get<T>() : nullptr;
  }

 protected:
  virtual void OnAwake() {}

  void Awake() final {
    engine::SingletonRegistry& slots = GetEngine().Singletons();
    if (slots.Get<T>()) return;
    slots.Set<T>(static_cast<T*>(this));
    GetEngine().MarkPersistent(&Owner());
    OnAwake();
  }
};
