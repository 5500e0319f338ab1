#pragma once

#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/UI/PointerHandler.h"
#include "Platform/Engine/UI/UiEvent.h"

namespace engine {

class FieldTable;

// A value between a minimum and a maximum, set by pressing or dragging along the slider. The
// fill rect's anchors and the handle's follow the value. As the drag target it also passes the
// end of a drag to other handlers on its object (a component that acts on the final value).
class Slider : public Component, public PointerHandler {
  ENGINE_COMPONENT(Slider)
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float Value() const { return value; }
  // Clamped to the range (and rounded with whole numbers); listeners hear of a change.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float NormalizedValue() const;
  void SetNormalizedValue(float n);
  float MinValue() const { return minValue; }
  float MaxValue() const { return maxValue; }
  void SetRange(float min, float max);
  bool WholeNumbers() const { return wholeNumbers; }
  void SetWholeNumbers(bool on);
  bool Interactable() const { return interactable; }
  void SetInteractable(bool on) { interactable = on; }
  Direction GetDirection() const { return direction; }
  void SetDirection(Direction d);
  Object* FillRect() const { return fillRect.Get(); }
  void SetFillRect(Object* o) {
    fillRect = o;
    UpdateVisuals();
  }
  Object* HandleRect() const { return handleRect.Get(); }
  void SetHandleRect(Object* o) {
    handleRect = o;
    UpdateVisuals();
  }

  UiEvent<float>& OnValueChanged() { return onValueChanged_; }

  bool HandlesPointer(PointerEventType type) const override;
  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

  static void Fields(FieldTable& t);

 protected:
  void Awake() override;

 private:
  float Clamp(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  void FollowPointer(const PointerEventData& e);

  Ref<Object> fillRect;
  Ref<Object> handleRect;
  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  float value = 0;
  bool interactable = true;
  UiEvent<float> onValueChanged_;
};

}  // namespace engine
