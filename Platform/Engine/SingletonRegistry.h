#pragma once

#include <map>
#include <typeindex>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"

namespace engine {

// One slot per class for the game's application-wide components. Kept by the engine, so a
// new engine (a test, a restart) starts with every slot empty; a slot whose component was
// destroyed reads as none.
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

 private:
  std::map<std::type_index, Ref<Component>> slots_;
};

}  // namespace engine
