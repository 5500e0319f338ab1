/*
 * Lays an object's alive, active children out in equal cells. Arrange first settles how many
 * columns and rows there are, then the size of the block they fill, then where that block sits
 * inside the padding, and finally walks the children by index to give each one its cell. It reads
 * the object's computed rect, so that rect has to be current before the call.
 */
#include "Platform/Engine/UI/GridLayoutGroup.h"

#include <algorithm>
#include <utility>
#include <climits>
#include <cmath>
#include <vector>

#include "Platform/Engine/Fields/FieldTraits.h"
#include "Platform/Engine/Objects/Object.h"

namespace engine {

namespace {

// For a, b >= 1; a + b - 1 could overflow.
int CeilDiv(int a, int b) { return (a - 1) / b + 1; }

// How many cells fit along one side when nothing fixes the count; more than the children
// changes nothing, so the answer is at most count. Cells of no size all fit.
int FittingCells(float available, float cell, float space, int count) {
  const double step = static_cast<double>(cell) + static_cast<double>(space);
  // Written as a negation so that a NaN step also ends here instead of reaching the division.
  if (!(step > 0)) return count;
  // n cells need only n - 1 gaps, so one gap is added to the room: 320 units with cells of 100 and
  // gaps of 10 give 330 / 110 = 3. The 0.001 keeps rounding from losing an exact fit.
  const double fit = std::floor((static_cast<double>(available) + space + 0.001) / step);
  if (!(fit >= 1)) return 1;
  // Compared before the cast, because a very large fit would not be representable as an int.
  return fit >= count ? count : static_cast<int>(fit);
}

}  // namespace

void GridLayoutGroup::Arrange() {
  Object& self = Owner();
  std::vector<Object*> children;
  for (size_t i = 0; i < self.ChildCount(); ++i) {
    Object* child = self.Child(i);
    if (child->IsAlive() && child->ActiveSelf()) children.push_back(child);
  }
  const int count = static_cast<int>(children.size());
  if (count == 0) return;
  const Rect& rect = std::as_const(self).Rect().computed;
  // Fields binds the member directly, past the setter's lower limit, and CeilDiv needs a divisor
  // of at least 1.
  const int fixed = std::max(1, constraintCount);

  int cellsX, cellsY;
  if (constraint == Constraint::FixedColumnCount) {
    cellsX = fixed;
    cellsY = CeilDiv(count, cellsX);
  } else if (constraint == Constraint::FixedRowCount) {
    cellsY = fixed;
    cellsX = CeilDiv(count, cellsY);
  } else {
    cellsX = FittingCells(rect.width - padding.Horizontal(), cellSize.x, spacing.x, count);
    cellsY = FittingCells(rect.height - padding.Vertical(), cellSize.y, spacing.y, count);
  }

  // The enum order encodes the corner: odd values are on the right, values from 2 up are at the
  // bottom.
  const int cornerX = static_cast<int>(startCorner) % 2;
  const int cornerY = static_cast<int>(startCorner) / 2;
  // The block is trimmed to the cells in use, so alignment works on what is seen: 2 children with
  // 4 fixed columns make a block 2 wide, not 4.
  int perLine, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    perLine = cellsX;
    actualX = std::clamp(cellsX, 1, count);
    actualY = std::clamp(cellsY, 1, CeilDiv(count, perLine));
  } else {
    perLine = cellsY;
    actualY = std::clamp(cellsY, 1, count);
    actualX = std::clamp(cellsX, 1, CeilDiv(count, perLine));
  }

  const Vec2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                      static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
  // Value 4, for example, gives column 1 and row 1, hence 0.5 and 0.5: half the spare room goes
  // before the block on both axes.
  const float alignX = static_cast<float>(static_cast<int>(childAlignment) % 3) * 0.5f;
  const float alignY = static_cast<float>(static_cast<int>(childAlignment) / 3) * 0.5f;
  // Offsets from the upper left corner, x to the right and y downwards.
  const Vec2 start{static_cast<float>(padding.left) +
                       (rect.width - required.x - padding.Horizontal()) * alignX,
                   static_cast<float>(padding.top) +
                       (rect.height - required.y - padding.Vertical()) * alignY};

  for (int i = 0; i < count; ++i) {
    int x = startAxis == Axis::Horizontal ? i % perLine : i / perLine;
    int y = startAxis == Axis::Horizontal ? i / perLine : i % perLine;
    // Mirrors the index within the block: with 3 columns, 0 becomes 2.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    Object& child = *children[static_cast<size_t>(i)];
    RectTransform rt = std::as_const(child).Rect();
    // With both anchors on one point, sizeDelta is the child's whole size, whatever this rect
    // measures.
    rt.anchorMin = rt.anchorMax = {0, 1};
    rt.sizeDelta = cellSize;
    child.SetRect(rt);
    const float left = start.x + (cellSize.x + spacing.x) * static_cast<float>(x);
    const float top = start.y + (cellSize.y + spacing.y) * static_cast<float>(y);
    // The anchored position refers to the pivot, and y points up while top counts downwards. A 100
    // by 100 cell at left 0, top 0 with a centred pivot lands at (50, -50).
    child.SetAnchoredPosition({left + cellSize.x * rt.pivot.x, -top - cellSize.y * (1 - rt.pivot.y)});
  }
}

void GridLayoutGroup::Fields(FieldTable& t) {
  t.Field("padding", &GridLayoutGroup::padding)
      .Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("startCorner", &GridLayoutGroup::startCorner)
      .Field("startAxis", &GridLayoutGroup::startAxis)
      .Field("childAlignment", &GridLayoutGroup::childAlignment)
      .Field("constraint", &GridLayoutGroup::constraint)
      .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

}  // namespace engine
