#pragma once

#include <functional>

#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/UI/PointerHandler.h"
#include "Platform/Engine/UI/Slider.h"

namespace engine {
class FieldTable;
}  // namespace engine

// Reports a slider's value once, when a drag on the slider's object ends. Sits on the
// slider's object, which receives the end of the drag.
class SliderOnDragEnd : public engine::Component, public engine::PointerHandler {
  ENGINE_COMPONENT(SliderOnDragEnd)

 public:
  engine::Ref<engine::Slider> slider;
  // Set by code; none does nothing.
  std::function<void(float)> OnDragEnd;

  bool HandlesPointer(engine::PointerEventType type) const override { return type == engine::PointerEventType::EndDrag; }
  void OnEndDrag(engine::PointerEventData&) override {
    if (OnDragEnd) OnDragEnd(slider->Value());
  }

  static void Fields(engine::FieldTable& t);
};
