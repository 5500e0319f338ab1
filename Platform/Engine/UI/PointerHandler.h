#pragma once

#include "Platform/Engine/UI/PointerEventData.h"

namespace engine {

enum class PointerEventType {
  Down,
  Up,
  Click,
  InitializePotentialDrag,
  BeginDrag,
  Drag,
  EndDrag,
  Scroll,
};

// A component that takes pointer events. The dispatch sends an event to the nearest object,
// from the one under the pointer up through its parents, with an active and enabled
// component that handles the event's type, and there to every such component.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool HandlesPointer(PointerEventType type) const = 0;

  virtual void OnPointerDown(PointerEventData&) {}
  virtual void OnPointerUp(PointerEventData&) {}
  virtual void OnPointerClick(PointerEventData&) {}
  virtual void OnInitializePotentialDrag(PointerEventData&) {}
  virtual void OnBeginDrag(PointerEventData&) {}
  virtual void OnDrag(PointerEventData&) {}
  virtual void OnEndDrag(PointerEventData&) {}
  virtual void OnScroll(PointerEventData&) {}
};

}  // namespace engine
