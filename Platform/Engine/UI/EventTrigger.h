#pragma once

#include <functional>
#include <map>

#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/UI/PointerHandler.h"
#include "Platform/Engine/UI/UiEvent.h"

namespace engine {

// Pointer events of its object handed to listeners added in code. It takes only the kinds of
// event it has listeners for, so a trigger listening for clicks inside a scroll view leaves
// the drags to the scroll view.
class EventTrigger : public Component, public PointerHandler {
  ENGINE_COMPONENT(EventTrigger)
 public:
  using Listener = std::function<void(const PointerEventData&)>;
  using ListenerId = UiEvent<const PointerEventData&>::Id;

  ListenerId AddListener(PointerEventType type, Listener listener);
  bool RemoveListener(PointerEventType type, ListenerId id);
  void RemoveAllListeners();
  size_t ListenerCount(PointerEventType type) const;

  bool HandlesPointer(PointerEventType type) const override { return ListenerCount(type) > 0; }
  void OnPointerDown(PointerEventData& e) override { Run(PointerEventType::Down, "OnPointerDown", e); }
  void OnPointerUp(PointerEventData& e) override { Run(PointerEventType::Up, "OnPointerUp", e); }
  void OnPointerClick(PointerEventData& e) override { Run(PointerEventType::Click, "OnPointerClick", e); }
  void OnInitializePotentialDrag(PointerEventData& e) override {
    Run(PointerEventType::InitializePotentialDrag, "OnInitializePotentialDrag", e);
  }
  void OnBeginDrag(PointerEventData& e) override { Run(PointerEventType::BeginDrag, "OnBeginDrag", e); }
  void OnDrag(PointerEventData& e) override { Run(PointerEventType::Drag, "OnDrag", e); }
  void OnEndDrag(PointerEventData& e) override { Run(PointerEventType::EndDrag, "OnEndDrag", e); }

 private:
  void Run(PointerEventType type, const char* hook, const PointerEventData& e);

  std::map<PointerEventType, UiEvent<const PointerEventData&>> entries_;
};

}  // namespace engine
