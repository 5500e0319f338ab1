#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Ref.h"

namespace engine {

// One slot per class for the game's application-wide components, and one shared plain object
// per class for state the game keeps for the whole run (tables with live rows). Kept by the
// engine, so a new engine (a test, a restart) starts empty; a slot whose component was destroyed
// reads as none.
class SingletonRegistry {
 public:
  template <class T>
  T* Get() const {
    auto it = slots_.find(std::type_index(typeid(T)));
    return it == slots_.end() ? nullptr : static_cast<T*>(it->second.Get());
  }
  template <class T>
  void Set(T* instance) {
    slots_[std::type_index(typeid(T))] = Ref<Component>(instance);
  }
  template <class T>
  void Clear() {
    slots_.erase(std::type_index(typeid(T)));
  }

  // The run's one T, made on first use.
  template <class T>
  T& Shared() {
    auto& p = shared_[std::type_index(typeid(T))];
    if (!p) p = std::make_shared<T>();
    return *std::static_pointer_cast<T>(p);
  }
  // Puts an object made elsewhere (a service built with its settings) in T's shared slot.
  template <class T>
  T& Provide(std::shared_ptr<T> object) {
    T& held = *object;
    shared_[std::type_index(typeid(T))] = std::move(object);
    return held;
  }
  // T's shared object, or none when nothing made or provided one.
  template <class T>
  T* Find() const {
    auto it = shared_.find(std::type_index(typeid(T)));
    return it == shared_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  // The same as an owner's pointer, for a holder on another thread that keeps a weak one.
  template <class T>
  std::shared_ptr<T> FindShared() const {
    auto it = shared_.find(std::type_index(typeid(T)));
    return it == shared_.end() ? nullptr : std::static_pointer_cast<T>(it->second);
  }
  // The engine drops the shared objects once its objects are gone and before its main-thread
  // queue goes, since services may still be posting to it until they are destroyed.
  void ClearShared() { shared_.clear(); }

 private:
  std::map<std::type_index, Ref<Component>> slots_;
  std::map<std::type_index, std::shared_ptr<void>> shared_;
};

}  // namespace engine
