#pragma once

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/Objects/SingletonRegistry.h"

// What the framework asks of the game, by interface: the game's component that implements I
// hands itself over as it wakes, and the framework reaches it through Get. Held weakly in the
// engine's registry, so it reads as none once that component is gone, and in another engine.
template <class I>
class Registered {
 public:
  static I* Get() {
    auto* e = engine::Engine::CurrentOrNull();
    const Slot* slot = e ? e->Singletons().template Find<Slot>() : nullptr;
    return slot ? slot->target.Get() : nullptr;
  }
  static void Set(engine::Engine& e, I* target_) { e.Singletons().template Shared<Slot>().target = target_; }

 private:
  struct Slot {
    engine::Ref<I> target;
  };
};
