#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "Platform/Engine/Objects/NullReference.h"
#include "Platform/Engine/Objects/Tracked.h"

namespace engine {

// Weak handle to an engine-owned object or component: reads as none once the target is
// destroyed. Code keeps Refs across frames, never raw pointers.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: implicit by design, like a pointer
  Ref(T* target) { Reset(target); }  // NOLINT

  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) {  // NOLINT
    Reset(other.Get());
  }

  T* Get() const {
    if (!target_) return nullptr;
    auto life = life_.lock();
    return life && life->alive ? target_ : nullptr;
  }

  T* operator->() const {
    T* p = Get();
    if (!p) throw NullReference();
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }

  // A dead reference equals none.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* other) const { return Get() == other; }

  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

 private:
  void Reset(T* target) {
    target_ = nullptr;
    life_.reset();
    if (!target) return;
    const Tracked* tracked;
    if constexpr (std::is_base_of_v<Tracked, T>) {
      tracked = target;
    } else {
      tracked = dynamic_cast<const Tracked*>(target);
    }
    if (!tracked || !tracked->IsAlive()) return;
    target_ = target;
    life_ = tracked->LifeToken();
  }

  T* target_ = nullptr;
  std::weak_ptr<const Tracked::Life> life_;
};

}  // namespace engine
