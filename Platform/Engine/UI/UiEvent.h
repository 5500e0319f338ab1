#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects/Component.h"

namespace engine {

// Listeners added in code to a UI component's event (a button's click, a slider's value).
// Each runs at the engine's boundary: one that throws is logged with the component's path and
// the others still run. Listeners added or removed while the event runs take effect from the
// next run.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;
  using Id = uint64_t;

  Id AddListener(Listener listener) {
    if (!listener) return 0;
    listeners_.emplace_back(++lastId_, std::move(listener));
    return lastId_;
  }
  bool RemoveListener(Id id) {
    return std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; }) > 0;
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t ListenerCount() const { return listeners_.size(); }

  void Invoke(const Component& where, std::string_view hook, Args... args) {
    if (listeners_.empty()) return;
    auto snapshot = listeners_;
    Engine& engine = where.GetEngine();
    for (auto& entry : snapshot) {
      engine.Guard(&where, hook, [&] { entry.second(args...); });
    }
  }

 private:
  std::vector<std::pair<Id, Listener>> listeners_;
  Id lastId_ = 0;
};

}  // namespace engine
