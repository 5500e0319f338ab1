#pragma once

#include "Platform/Engine/Math/RectOffset.h"
#include "Platform/Engine/Math/Vec2.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/UI/Text.h"

namespace engine {

class FieldTable;

// Places the object's shown children in a grid of equal cells, in child order: from the start
// corner along the start axis (by default row by row from the upper left). Spacing may be
// negative, making neighbouring cells overlap. Children are placed in every layout pass, so a
// child added now has its place at the next pass (UiSystem::LayOut for one at once).
class GridLayoutGroup : public Component {
  ENGINE_COMPONENT(GridLayoutGroup)
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 CellSize() const { return cellSize; }
  void SetCellSize(Vec2 size) { cellSize = size; MarkChanged(); }
  Vec2 Spacing() const { return spacing; }
  void SetSpacing(Vec2 s) { spacing = s; MarkChanged(); }
  RectOffset Padding() const { return padding; }
  void SetPadding(RectOffset p) { padding = p; MarkChanged(); }
  Corner StartCorner() const { return startCorner; }
  void SetStartCorner(Corner c) { startCorner = c; MarkChanged(); }
  Axis StartAxis() const { return startAxis; }
  void SetStartAxis(Axis a) { startAxis = a; MarkChanged(); }
  TextAnchor ChildAlignment() const { return childAlignment; }
  void SetChildAlignment(TextAnchor a) { childAlignment = a; MarkChanged(); }
  Constraint GetConstraint() const { return constraint; }
  void SetConstraint(Constraint c) { constraint = c; MarkChanged(); }
  int ConstraintCount() const { return constraintCount; }
  void SetConstraintCount(int count) { constraintCount = count < 1 ? 1 : count; MarkChanged(); }

  // Anchors each shown child at the upper left of this rect and sets its size and anchored
  // position, from this object's rect of the last layout pass.
  void Arrange();

  static void Fields(FieldTable& t);

 private:
  RectOffset padding;
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;
};

}  // namespace engine
