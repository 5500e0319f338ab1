#include "Platform/Engine/UI/Button.h"

namespace engine {

void Button::Click() {
  RequireMainThread(GetEngine(), "Button::Click");
  if (!interactable || !IsActiveAndEnabled()) return;
  onClick_.Invoke(*this, "onClick");
}

bool Button::HandlesPointer(PointerEventType type) const {
  return type == PointerEventType::Down || type == PointerEventType::Up || type == PointerEventType::Click;
}

}  // namespace engine
