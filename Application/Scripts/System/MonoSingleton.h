#pragma once

#include <cstdlib>
#include <string>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/SingletonRegistry.h"

// Base of the application-wide managers: the first instance of T registers itself, is kept
// across every scene change and runs OnAwake; later instances stay unregistered.
template <class T>
class MonoSingleton : public engine::Component {
 public:
  // The registered instance, or none; never creates one. For a service the game does well
  // without (analytics).
  static T* Instance() {
    auto* e = engine::Engine::CurrentOrNull();
    return e ? e->Singletons().Get<T>() : nullptr;
  }

  // The registered instance of a service the game cannot do without. Its absence is a fault of
  // the start-up, not a case to skip work in: an error line names it, and a debug build stops
  // there; a release build goes on without it.
  static T* Required() {
    T* instance = Instance();
    if (!instance) {
      engine::Log::Error("the required service " + std::string(T::kTypeName) + " is missing");
#ifndef NDEBUG
      std::abort();
#endif
    }
    return instance;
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
