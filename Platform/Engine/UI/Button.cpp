/*
 * Runs the click listeners for pointer and direct calls alike.
 */
#include "Platform/Engine/UI/Button.h"

#include "Platform/Engine/Fields/FieldTraits.h"

namespace engine {

void Button::Click() {
  RequireMainThread(GetEngine(), "Button::Click");
  if (!interactable || !IsActiveAndEnabled()) return;
  onClick_.Invoke(*this, "onClick");
}

// Claiming Down makes the button the pressed object, so a Down handler above it can't take the
// press and lose the click.
bool Button::HandlesPointer(PointerEventType type) const {
  return type == PointerEventType::Down || type == PointerEventType::Up || type == PointerEventType::Click;
}

void Button::Fields(FieldTable& t) { t.Field("interactable", &Button::interactable); }

}  // namespace engine
