#pragma once

#include <functional>

#include "Platform/Engine/Math/Rect.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/UI/PointerHandler.h"
#include "Platform/Engine/UI/UiEvent.h"

namespace engine {

class FieldTable;

// A scroll view: dragging moves the content rect inside the viewport (the object itself when
// no viewport is set, which a RectMask usually clips). After a release the content glides on
// (inertia) and, out of bounds, springs back (elastic) or is held at the edge (clamped). A
// mouse wheel over it moves the content by scrollSensitivity per notch, kept in bounds.
// Derived views override the drag handlers and call these to keep the dragging.
class ScrollRect : public Component, public PointerHandler {
  ENGINE_COMPONENT(ScrollRect)
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Object* Content() const { return content.Get(); }
  void SetContent(Object* o) { content = o; }
  Object* Viewport() const;
  void SetViewport(Object* o) { viewport = o; }
  bool Horizontal() const { return horizontal; }
  void SetHorizontal(bool on) { horizontal = on; }
  bool Vertical() const { return vertical; }
  void SetVertical(bool on) { vertical = on; }
  MovementType GetMovementType() const { return movementType; }
  void SetMovementType(MovementType t) { movementType = t; }
  float Elasticity() const { return elasticity; }
  void SetElasticity(float e) { elasticity = e; }
  bool Inertia() const { return inertia; }
  void SetInertia(bool on) { inertia = on; }
  float DecelerationRate() const { return decelerationRate; }
  void SetDecelerationRate(float r) { decelerationRate = r; }
  // Canvas units per wheel notch.
  float ScrollSensitivity() const { return scrollSensitivity; }
  void SetScrollSensitivity(float units) { scrollSensitivity = units; }

  // Canvas units per second.
  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  // Ends any glide; a spring-back still brings the content into bounds unless clamped.
  void StopMovement() { velocity_ = {}; }
  bool IsDragging() const { return dragging_; }

  // 0 at the left or bottom, 1 at the right or top.
  Vec2 NormalizedPosition() { return {NormalizedOnAxis(0), NormalizedOnAxis(1)}; }
  void SetNormalizedPosition(Vec2 p) {
    SetNormalizedOnAxis(p.x, 0);
    SetNormalizedOnAxis(p.y, 1);
  }
  float HorizontalNormalizedPosition() { return NormalizedOnAxis(0); }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 0); }
  float VerticalNormalizedPosition() { return NormalizedOnAxis(1); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedOnAxis(v, 1); }

  // Told the normalised position whenever the content moves.
  UiEvent<Vec2>& OnValueChanged() { return onValueChanged_; }

  bool HandlesPointer(PointerEventType type) const override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

  static void Fields(FieldTable& t);

 protected:
  void Update() override;
  // The content's and the viewport's bounds in the viewport's layout space, now.
  bool UpdateBounds();
  // How far the content, moved by delta, would have to move back to be inside the bounds.
  Vec2 CalculateOffset(Vec2 delta) const;
  // Moves the content on the axes that scroll and reports it.
  void SetContentAnchoredPosition(Vec2 position);
  const Rect& ViewBounds() const { return viewBounds_; }
  const Rect& ContentBounds() const { return contentBounds_; }

 private:
  float NormalizedOnAxis(int axis);
  void SetNormalizedOnAxis(float value, int axis);
  bool LocalCursor(const PointerEventData& e, Vec2& out) const;

  Ref<Object> content;
  Ref<Object> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 60;

  Vec2 velocity_{};
  bool dragging_ = false;
  Vec2 pointerStart_{};
  Vec2 contentStart_{};
  Vec2 previousPosition_{};
  Rect viewBounds_{};
  Rect contentBounds_{};
  UiEvent<Vec2> onValueChanged_;
};

}  // namespace engine
