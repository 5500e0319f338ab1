#pragma once

#include <functional>

#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/ThreadCheck.h"
#include "Platform/Engine/UI/PointerHandler.h"
#include "Platform/Engine/UI/UiEvent.h"

namespace engine {

class FieldTable;

// Runs its click listeners when a press and a release land on it. A non-interactable button
// takes the click and does nothing; a disabled one is not there for the pointer at all, so the
// click goes on to a handler above it.
class Button : public Component, public PointerHandler {
  ENGINE_COMPONENT(Button)
 public:
  using ListenerId = UiEvent<>::Id;

  bool Interactable() const { return interactable; }
  void SetInteractable(bool on) { interactable = on; }

  ListenerId AddListener(std::function<void()> listener) {
    RequireMainThread(GetEngine(), "Button::AddListener");
    return onClick_.AddListener(std::move(listener));
  }
  bool RemoveListener(ListenerId id) {
    RequireMainThread(GetEngine(), "Button::RemoveListener");
    return onClick_.RemoveListener(id);
  }
  void RemoveAllListeners() { onClick_.RemoveAllListeners(); }
  size_t ListenerCount() const { return onClick_.ListenerCount(); }
  // What a click does: the listeners run, when the button is interactable and enabled on a
  // shown object.
  void Click();

  bool HandlesPointer(PointerEventType type) const override;
  void OnPointerClick(PointerEventData&) override { Click(); }

  static void Fields(FieldTable& t);

 private:
  bool interactable = true;
  UiEvent<> onClick_;
};

}  // namespace engine
