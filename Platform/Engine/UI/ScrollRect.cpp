/*
 * Moves a content object inside a viewport in answer to drags, the wheel, code and its own
 * momentum. Pointer handlers and Update work out a wanted position, CalculateOffset tells how far
 * that lies out of bounds, and SetContentAnchoredPosition applies it and tells the listeners. All
 * of this rests on the cached content and view bounds, so UpdateBounds has to run before an offset
 * is calculated. While a drag lasts, Update measures the velocity that it later uses for the
 * glide.
 */
#include "Platform/Engine/UI/ScrollRect.h"

#include <cmath>
#include <utility>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Fields/FieldTraits.h"
#include "Platform/Engine/UI/UiLayout.h"
#include "Platform/Engine/UI/UiSystem.h"

namespace engine {

namespace {

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Min(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Size(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

// Resistance past the edge: the further out, the less the content follows the pointer.
float RubberDelta(float overStretching, float viewSize) {
  // The result approaches viewSize but never reaches it: 100 units out on a view of 500 gives (1 -
  // 1 / 1.11) * 500, about 49.5. The sign follows the input.
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring: it nears the target without swinging, carrying its speed between
// calls in velocity. The polynomial in decay approximates exp(-x), which keeps the step stable for
// long frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::fmax(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // True when the step went past the target from either side; it then ends exactly there with no
  // speed left.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}

}  // namespace

Object* ScrollRect::Viewport() const {
  Object* v = viewport.Get();
  return v ? v : &Owner();
}

bool ScrollRect::HandlesPointer(PointerEventType type) const {
  // Down, Up and Click are not claimed, so the dispatch goes on looking for another object to take
  // them.
  return type == PointerEventType::InitializePotentialDrag || type == PointerEventType::BeginDrag ||
         type == PointerEventType::Drag || type == PointerEventType::EndDrag || type == PointerEventType::Scroll;
}

bool ScrollRect::LocalCursor(const PointerEventData& e, Vec2& out) const {
  Object* c = content.Get();
  // Measured in the parent's space because the content itself moves during the drag, and a cursor
  // taken relative to it would shift along with it.
  if (!c || !c->Parent()) return false;
  return GetEngine().UI().ScreenToLocal(*c->Parent(), e.position, out);
}

// Stops a running glide before any drag has begun, so the content can be caught with a press.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  // Without a usable cursor dragging_ stays false, and OnDrag then ignores the events that follow.
  if (!content || !LocalCursor(e, pointerStart_)) return;
  UpdateBounds();
  contentStart_ = content->AnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !content) return;
  Vec2 cursor;
  if (!LocalCursor(e, cursor)) return;
  UpdateBounds();
  // Counted from the start of the drag, not from the last event, so the resistance below does not
  // build up from event to event.
  Vec2 position = contentStart_ + (cursor - pointerStart_);
  const Vec2 offset = CalculateOffset(position - content->AnchoredPosition());
  // This puts the content right at the edge. Elastic then lets part of the excess back out: 100
  // units too far right gives an offset of -100, and subtracting a RubberDelta of about -49.5
  // leaves it 49.5 past the edge.
  position += offset;
  if (movementType == MovementType::Elastic) {
    for (int axis = 0; axis < 2; ++axis) {
      if (At(offset, axis) != 0) At(position, axis) -= RubberDelta(At(offset, axis), Size(viewBounds_, axis));
    }
  }
  SetContentAnchoredPosition(position);
}

// velocity_ is kept, and the next Update glides or springs back from it.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
  Object* c = content.Get();
  if (!c || dragging_ || !UpdateBounds()) return;
  // Turning the wheel away from the user shows what is above (or, on a view that only scrolls
  // sideways, what is to the left); turning it right shows what is to the right.
  Vec2 move{-e.scrollDelta.x, -e.scrollDelta.y};
  // On a sideways view a mostly vertical turn is used instead: one notch away from the user moves
  // the content right by scrollSensitivity.
  if (horizontal && !vertical && std::fabs(e.scrollDelta.y) > std::fabs(e.scrollDelta.x)) move.x = e.scrollDelta.y;
  Vec2 position = c->AnchoredPosition() + move * scrollSensitivity;
  // Applies to Elastic as well, so the wheel does not stretch the content past an edge.
  if (movementType != MovementType::Unrestricted) position += CalculateOffset(position - c->AnchoredPosition());
  velocity_ = {};
  SetContentAnchoredPosition(position);
}

bool ScrollRect::UpdateBounds() {
  Object* c = content.Get();
  Object* view = Viewport();
  if (!c || !c->Parent()) {
    contentBounds_ = viewBounds_ = {};
    return false;
  }
  UiSystem& ui = GetEngine().UI();
  viewBounds_ = std::as_const(*view).Rect().computed;
  // Placed afresh: the content moves between layout passes.
  const RectTransform& rt = std::as_const(*c).Rect();
  const Rect placed = UiLayout::Place(std::as_const(*c->Parent()).Rect().computed, rt, c->AnchoredPosition());
  // Rotation and scale act about the pivot, so the pivot's point in the parent's space is the
  // fixed point of the map.
  Affine2 map = Affine2::About({placed.x + placed.width * rt.pivot.x, placed.y + placed.height * rt.pivot.y},
                               c->LocalEulerAngles().z, c->LocalScale().x, c->LocalScale().y);
  // With another object in between, the content is carried through screen space into the
  // viewport's space. If that mapping is unavailable or cannot be inverted, the bounds stay in the
  // parent's space.
  if (c->Parent() != view) {
    Affine2 parentToScreen, viewToScreen;
    if (ui.ToScreen(*c->Parent(), parentToScreen) && ui.ToScreen(*view, viewToScreen) && !viewToScreen.IsDegenerate()) {
      map = viewToScreen.Inverse() * parentToScreen * map;
    }
  }
  contentBounds_ = map.Bounds(placed);
  // Content smaller than the view counts as the view's size, grown about its pivot.
  const Vec2 grow{std::fmax(0.0f, viewBounds_.width - contentBounds_.width),
                  std::fmax(0.0f, viewBounds_.height - contentBounds_.height)};
  // Content 300 high in a view of 500 with its pivot at the top grows by 200, all of it downwards,
  // so its top edge stays put.
  contentBounds_.x -= grow.x * rt.pivot.x;
  contentBounds_.width += grow.x;
  contentBounds_.y -= grow.y * rt.pivot.y;
  contentBounds_.height += grow.y;
  return true;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset{};
  if (movementType == MovementType::Unrestricted) return offset;
  const bool scrolls[2] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    // A locked axis reports no offset, so nothing pulls the content along it.
    if (!scrolls[axis]) continue;
    const float min = Min(contentBounds_, axis) + At(delta, axis);
    const float max = min + Size(contentBounds_, axis);
    const float viewMin = Min(viewBounds_, axis);
    const float viewMax = viewMin + Size(viewBounds_, axis);
    if (axis == 0) {
      if (min > viewMin) {
        offset.x = viewMin - min;
      } else if (max < viewMax) {
        offset.x = viewMax - max;
      }
    } else {
      // For a view from 0 to 500 and content from -600 to 400, the top falls 100 short and the
      // offset is 100 upwards.
      if (max < viewMax) {
        offset.y = viewMax - max;
      } else if (min > viewMin) {
        offset.y = viewMin - min;
      }
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
  Object* c = content.Get();
  if (!c) return;
  const Vec2 current = c->AnchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  // Listeners hear nothing when the position is unchanged, for example when the content is held at
  // an edge.
  if (position == current) return;
  c->SetAnchoredPosition(position);
  UpdateBounds();
  onValueChanged_.Invoke(*this, "onValueChanged", NormalizedPosition());
}

void ScrollRect::Update() {
  Object* c = content.Get();
  if (!c) return;
  UpdateBounds();
  const float dt = GetEngine().DeltaTime();
  const Vec2 offset = CalculateOffset({});
  if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{}) && dt > 0) {
    Vec2 position = c->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float& speed = At(velocity_, axis);
      if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
        // The target is the nearest position in bounds, and elasticity serves as the smoothing
        // time in seconds.
        At(position, axis) = SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed, elasticity, dt);
        if (std::fabs(speed) < 1) speed = 0;
      } else if (inertia) {
        // decelerationRate is the share of speed left after one second, whatever the frame rate:
        // at 0.135, 1000 units per second drop to 135.
        speed *= std::pow(decelerationRate, dt);
        // The decay alone would never reach zero, so a slow glide is cut off here.
        if (std::fabs(speed) < 1) speed = 0;
        At(position, axis) += speed * dt;
      } else {
        speed = 0;
      }
    }
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->AnchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0) {
    const Vec2 now = c->AnchoredPosition();
    const Vec2 measured = (now - previousPosition_) * (1 / dt);
    // Blends the new measurement in gradually so that one uneven frame does not decide the release
    // speed: a frame of 0.02 s counts for 0.2, and one of 0.1 s or more replaces the old value.
    const float k = std::fmin(1.0f, dt * 10);
    velocity_ = velocity_ + (measured - velocity_) * k;
  }
  // Recorded outside drags too, so the first measurement of a drag covers one frame's movement.
  previousPosition_ = c->AnchoredPosition();
}

float ScrollRect::NormalizedOnAxis(int axis) {
  UpdateBounds();
  const float contentSize = Size(contentBounds_, axis), viewSize = Size(viewBounds_, axis);
  // Nothing is hidden here, and the division below would be by zero.
  if (contentSize <= viewSize) return Min(viewBounds_, axis) > Min(contentBounds_, axis) ? 1.0f : 0.0f;
  // Content of 1500 starting 250 before a view of 500 gives 250 / 1000 = 0.25.
  return (Min(viewBounds_, axis) - Min(contentBounds_, axis)) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
  Object* c = content.Get();
  if (!c || !UpdateBounds()) return;
  const float hidden = Size(contentBounds_, axis) - Size(viewBounds_, axis);
  // The inverse of NormalizedOnAxis: 0.25 with 1000 hidden puts the content's start 250 before the
  // view's. The value is not clamped, so one outside 0 to 1 moves the content out of bounds.
  const float targetMin = Min(viewBounds_, axis) - value * hidden;
  Vec2 position = c->AnchoredPosition();
  const float moved = targetMin - Min(contentBounds_, axis);
  if (std::fabs(moved) <= 0.01f) return;
  At(position, axis) += moved;
  // Otherwise a glide on this axis would carry the content away from the position just set.
  At(velocity_, axis) = 0;
  c->SetAnchoredPosition(position);
  UpdateBounds();
  onValueChanged_.Invoke(*this, "onValueChanged", NormalizedPosition());
}

void ScrollRect::Fields(FieldTable& t) {
  t.Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
}

}  // namespace engine
