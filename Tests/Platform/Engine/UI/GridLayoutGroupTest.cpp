/*
 * Checks where GridLayoutGroup places its children: cell order, spacing, padding, start corner and
 * axis, alignment, and settings at the limits of their types. Each test builds a grid on a fresh
 * canvas, adds children, runs a layout pass through LayOut or Step, and then reads computed rects
 * or anchored positions. New children and changed settings show only after such a pass. The y axis
 * points up, so lower rows have smaller values and YMax is a top edge.
 */
#include "Platform/Engine/UI/GridLayoutGroup.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Tests/Platform/Engine/UI/UiTestScene.h"
#include "Tests/Support/TestEngine.h"

namespace {

using engine::GridLayoutGroup;
using engine::Object;
using engine::Vec2;

// The parameter is G, both the column count and the number of rows filled.
class GridSizes : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(ThreeToSix, GridSizes, ::testing::Values(3, 4, 5, 6));

// The game's grid: cells of 600/G by 780/G with a vertical spacing of -75/G, in integer
// division, G columns, filled row by row from the upper left.
TEST_P(GridSizes, CellsGoRowByRowFromTheUpperLeftAndOverlapWithNegativeSpacing) {
  const int g = GetParam();
  testing_support::TestEngine e;
  Object* canvas = ui_test::MakeCanvas(*e);
  Object* gridObject = ui_test::MakeBox(*e, canvas, "Grid", {0, 0}, {600, 780}, false);
  auto* grid = gridObject->AddComponent<GridLayoutGroup>();
  const Vec2 cell{static_cast<float>(600 / g), static_cast<float>(780 / g)};
  // Integer division drops the fraction towards zero: G = 4 gives cells of 150 x 195 and a spacing
  // of -18, not -18.75. Rows then start 177 apart and overlap by 18.
  const float spacingY = static_cast<float>(-75 / g);
  grid->SetCellSize(cell);
  grid->SetSpacing({0, spacingY});
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(g);
  // Made 10 x 10 on purpose, so the sizes checked below can only come from the layout.
  for (int i = 0; i < g * g; ++i) ui_test::MakeBox(*e, gridObject, "Cell" + std::to_string(i), {0, 0}, {10, 10});
  e->UI().LayOut();

  const engine::Rect& area = gridObject->Rect().computed;
  for (int i = 0; i < g * g; ++i) {
    SCOPED_TRACE("cell " + std::to_string(i));
    const Object* c = gridObject->Child(static_cast<size_t>(i));
    // With G = 4, cell 5 is in column 1 of row 1: 150 right of the grid's left edge, its top 177
    // below the grid's top.
    const int column = i % g, row = i / g;
    const engine::Rect& r = c->Rect().computed;
    EXPECT_FLOAT_EQ(r.width, cell.x);
    EXPECT_FLOAT_EQ(r.height, cell.y);
    EXPECT_FLOAT_EQ(r.x, area.x + cell.x * static_cast<float>(column));
    EXPECT_FLOAT_EQ(r.YMax(), area.YMax() - (cell.y + spacingY) * static_cast<float>(row));
  }
}

TEST(GridLayoutGroup, AChildAddedLaterTakesTheNextCellAtTheNextPass) {
  testing_support::TestEngine e;
  Object* canvas = ui_test::MakeCanvas(*e);
  Object* gridObject = ui_test::MakeBox(*e, canvas, "Grid", {0, 0}, {300, 300}, false);
  auto* grid = gridObject->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({100, 100});
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(2);
  for (int i = 0; i < 2; ++i) ui_test::MakeBox(*e, gridObject, "Cell", {0, 0}, {10, 10});
  e.Step();
  Object* late = ui_test::MakeBox(*e, gridObject, "Late", {0, 0}, {10, 10});
  e.Step();
  // The third child of a two-column grid starts the second row. Its top is 100 below the grid's
  // top, so its lower edge, which is y, is 200 below.
  EXPECT_EQ(late->Rect().computed, (engine::Rect{gridObject->Rect().computed.x, gridObject->Rect().computed.YMax() - 200, 100, 100}));

  // A hidden child gives up its cell.
  gridObject->Child(0)->SetActive(false);
  e->UI().LayOut();
  // The child at index 1 moves from the second column to the first, because hidden children are
  // left out of the cell count.
  EXPECT_FLOAT_EQ(gridObject->Child(1)->Rect().computed.x, gridObject->Rect().computed.x);
}

TEST(GridLayoutGroup, ColumnFirstFromTheLowerRightWithCentredAlignmentAndPadding) {
  testing_support::TestEngine e;
  Object* canvas = ui_test::MakeCanvas(*e);
  Object* gridObject = ui_test::MakeBox(*e, canvas, "Grid", {0, 0}, {400, 400}, false);
  gridObject->Rect().pivot = {0, 0};
  // With the pivot in the lower left corner, this puts that corner at (120, 368), 200 left of and
  // below the screen's centre.
  gridObject->SetAnchoredPosition({-200, -200});
  auto* grid = gridObject->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({100, 100});
  grid->SetSpacing({10, 10});
  grid->SetPadding({20, 0, 0, 0});
  grid->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
  grid->SetStartAxis(GridLayoutGroup::Axis::Vertical);
  grid->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
  grid->SetConstraintCount(2);
  for (int i = 0; i < 3; ++i) ui_test::MakeBox(*e, gridObject, "Cell", {0, 0}, {10, 10});
  e->UI().LayOut();
  // Two rows, two columns, 210 square, centred in the 380 wide area right of the padding.
  const float left = 120 + 20 + (380 - 210) / 2.0f, bottom = 368 + (400 - 210) / 2.0f;
  auto origin = [&](int i) {
    const engine::Rect& r = gridObject->Child(static_cast<size_t>(i))->Rect().computed;
    return Vec2{r.x, r.y};
  };
  // Filling starts at the lower right, (335, 463), goes up to (335, 573), and then starts the next
  // column to the left at (225, 463).
  EXPECT_EQ(origin(0), (Vec2{left + 110, bottom}));
  EXPECT_EQ(origin(1), (Vec2{left + 110, bottom + 110}));
  EXPECT_EQ(origin(2), (Vec2{left, bottom}));
}


// Settings a broken or hostile template can carry: each lays two children out at finite
// places, with no overflow on the way (the suite stops at the first sanitizer report).
TEST(GridLayoutGroup, ExtremeSettingsStillPlaceEveryChildSomewhereFinite) {
  using C = GridLayoutGroup::Constraint;
  struct Case {
    const char* name;
    Vec2 cell, spacing, size;
    engine::RectOffset padding;
    C constraint;
    int count;
    int wantRows;  // rows the two children take
  };
  // A huge column count leaves both children in one row, while a huge row count stacks them in one
  // column, so two rows. Padding near the upper limit leaves no width for a second column, which
  // also gives two. The lowest int is written as a subtraction because 2147483648 does not fit an
  // int.
  const Case cases[] = {
      {"cells of no size", {0, 0}, {0, 0}, {300, 300}, {}, C::Flexible, 1, 1},
      {"cell plus spacing below zero", {10, 10}, {-20, -20}, {300, 300}, {}, C::Flexible, 1, 1},
      {"a huge column count", {10, 10}, {0, 0}, {300, 300}, {}, C::FixedColumnCount, 2147483647, 1},
      {"a huge row count", {10, 10}, {0, 0}, {300, 300}, {}, C::FixedRowCount, 2147483647, 2},
      {"a tiny cell in a huge rect", {1e-30f, 1e-30f}, {0, 0}, {1e30f, 1e30f}, {}, C::Flexible, 1, 1},
      {"padding near the int limit", {10, 10}, {0, 0}, {300, 300}, {2147483647, 1, 0, 0}, C::Flexible, 1, 2},
      {"padding at both int limits", {10, 10}, {0, 0}, {300, 300}, {-2147483647 - 1, -1, 0, 0}, C::Flexible, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestEngine e;
    Object* canvas = ui_test::MakeCanvas(*e);
    Object* gridObject = ui_test::MakeBox(*e, canvas, "Grid", {0, 0}, c.size, false);
    auto* grid = gridObject->AddComponent<GridLayoutGroup>();
    grid->SetCellSize(c.cell);
    grid->SetSpacing(c.spacing);
    grid->SetPadding(c.padding);
    grid->SetConstraint(c.constraint);
    grid->SetConstraintCount(c.count);
    for (int i = 0; i < 2; ++i) ui_test::MakeBox(*e, gridObject, "Cell", {0, 0}, {10, 10});
    e->UI().LayOut();
    const Vec2 first = gridObject->Child(0)->AnchoredPosition();
    const Vec2 second = gridObject->Child(1)->AnchoredPosition();
    for (Vec2 p : {first, second}) {
      EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << p.x << ", " << p.y;
    }
    // Equal heights mean that the two children share a row, which also shows that the limits did
    // not change the chosen arrangement.
    EXPECT_EQ(first.y == second.y ? 1 : 2, c.wantRows);
  }
}

}  // namespace
