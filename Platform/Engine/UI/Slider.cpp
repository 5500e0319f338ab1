/*
 * Keeps a number within a range and shows it through the anchors of a fill and a handle. A pointer
 * press or drag is turned into a fraction of the slider's length, then into a value, and goes
 * through the same Set as calls from code. Set limits the value, stores it, redraws and then tells
 * the listeners, so they read the new state.
 */
#include "Platform/Engine/UI/Slider.h"

#include <algorithm>
#include <utility>
#include <cmath>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Fields/FieldTraits.h"
#include "Platform/Engine/UI/UiSystem.h"

namespace engine {

void Slider::Awake() {
  // Loaded fields are written straight to the members, so the value may lie outside its range
  // until here. Listeners are not told.
  value = Clamp(value);
  UpdateVisuals();
}

float Slider::Clamp(float v) const {
  // Sorted because std::clamp requires lo <= hi, while a range may run backwards.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
  v = Clamp(v);
  // An unchanged value ends here, which also stops a listener that sets the same value again from
  // looping.
  if (v == value) return;
  value = v;
  UpdateVisuals();
  if (notify) onValueChanged_.Invoke(*this, "onValueChanged", value);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::NormalizedValue() const {
  // Avoids dividing by zero on an empty range. A backwards range works: from 10 to 0, the value
  // 2.5 gives -7.5 / -10 = 0.75.
  if (maxValue == minValue) return 0;
  return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f)); }

void Slider::SetRange(float min, float max) {
  minValue = min;
  maxValue = max;
  Set(value, true);
  // Set returns early if the value still fits, yet its place changes: 5 is at 0.5 in 0 to 10 but
  // at 0.25 in 0 to 20.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
  wholeNumbers = on;
  Set(value, true);
}

void Slider::SetDirection(Direction d) {
  direction = d;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  const float n = NormalizedValue();
  if (Object* fill = fillRect.Get()) {
    RectTransform rt = std::as_const(*fill).Rect();
    Vec2 lo{0, 0}, hi{1, 1};
    float& from = vertical ? lo.y : lo.x;
    float& to = vertical ? hi.y : hi.x;
    // At n = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed. Across the slider it keeps
    // the full 0 to 1.
    if (reversed) {
      from = 1 - n;
    } else {
      to = n;
    }
    rt.anchorMin = lo;
    rt.anchorMax = hi;
    fill->SetRect(rt);
  }
  if (Object* handle = handleRect.Get()) {
    RectTransform rt = std::as_const(*handle).Rect();
    Vec2 lo{0, 0}, hi{1, 1};
    // Both anchors meet at one point along the slider, so the handle moves with the value without
    // being stretched by it.
    const float at = reversed ? 1 - n : n;
    (vertical ? lo.y : lo.x) = at;
    (vertical ? hi.y : hi.x) = at;
    rt.anchorMin = lo;
    rt.anchorMax = hi;
    handle->SetRect(rt);
  }
}

bool Slider::HandlesPointer(PointerEventType type) const {
  // Up and InitializePotentialDrag are claimed though they do nothing here: the dispatch then
  // stops at the slider instead of passing them to a parent such as a ScrollRect.
  return type == PointerEventType::Down || type == PointerEventType::Up ||
         type == PointerEventType::InitializePotentialDrag || type == PointerEventType::Drag;
}

void Slider::FollowPointer(const PointerEventData& e) {
  // Blocks the pointer only; code can still set the value.
  if (!interactable) return;
  // The area the value spans: where the handle or the fill moves, else the slider itself.
  Object* area = &Owner();
  if (Object* handle = handleRect.Get(); handle && handle->Parent()) {
    area = handle->Parent();
  } else if (Object* fill = fillRect.Get(); fill && fill->Parent()) {
    area = fill->Parent();
  }
  Vec2 local;
  if (!GetEngine().UI().ScreenToLocal(*area, e.position, local)) return;
  const Rect& r = std::as_const(*area).Rect().computed;
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  const float size = vertical ? r.height : r.width;
  if (size <= 0) return;
  // With the area starting at -100 and 200 wide, a cursor at -50 gives 50 / 200 = 0.25, or 0.75
  // when reversed. A cursor beyond the ends gives 0 or 1.
  float n = std::clamp(((vertical ? local.y - r.y : local.x - r.x)) / size, 0.0f, 1.0f);
  if (reversed) n = 1 - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) { FollowPointer(e); }
void Slider::OnDrag(PointerEventData& e) { FollowPointer(e); }

void Slider::Fields(FieldTable& t) {
  t.Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Field("direction", &Slider::direction)
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("value", &Slider::value)
      .Field("interactable", &Slider::interactable);
}

}  // namespace engine
