/*
 * Checks stacks nested in a stack: a content that fits its height to two sections, each of which
 * holds a caption over a grid. The fixture builds this tree once, and the test refills the grids
 * for each case, lays out and compares the heights. Sizes have to travel upwards, from the grid's
 * rows to the section to the content, before positions can be given out from the top down.
 */
#include "Platform/Engine/UI/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include "Platform/Engine/UI/GridLayoutGroup.h"
#include "Tests/Platform/Engine/UI/UiTestScene.h"
#include "Tests/Support/TestEngine.h"

namespace {

using engine::GridLayoutGroup;
using engine::Object;
using engine::VerticalLayoutGroup;

// A scroll content of two sections, each a caption over a three-column grid of cards.
class VerticalStack : public ::testing::Test {
 protected:
  VerticalStack() {
    Object* canvas = ui_test::MakeCanvas(*e);
    // The height of 10 is a placeholder that the fitted height replaces; the width of 600 stays.
    content = ui_test::MakeBox(*e, canvas, "Content", {0, 0}, {600, 10}, false);
    content->Rect().anchorMin = content->Rect().anchorMax = {0.5f, 1};
    // Anchored and pivoted at the top, so the content grows downwards as rows are added.
    content->Rect().pivot = {0.5f, 1};
    auto* stack = content->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: the checks below expect children 10 in from the left,
    // 40 narrower than the content and 20 below its top.
    stack->SetPadding({10, 30, 20, 40});
    stack->SetSpacing(16);
    stack->SetFitHeight(true);
    first = Section("First");
    second = Section("Second");
  }
  Object* Section(const std::string& name) {
    Object* section = ui_test::MakeBox(*e, content, name, {0, 0}, {0, 0}, false);
    section->AddComponent<VerticalLayoutGroup>()->SetSpacing(8);
    ui_test::MakeBox(*e, section, "Caption", {0, 0}, {300, 60});
    Object* nodes = ui_test::MakeBox(*e, section, "Nodes", {0, 0}, {0, 0}, false);
    auto* grid = nodes->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({180, 250});
    grid->SetSpacing({10, 20});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    return section;
  }
  void Cards(Object* section, int n) {
    // The size of 1 by 1 does not matter, since the grid gives each card its cell size.
    for (int i = 0; i < n; ++i) ui_test::MakeBox(*e, section->Find("Nodes"), "Card", {0, 0}, {1, 1});
  }

  testing_support::TestEngine e;
  Object* content = nullptr;
  Object* first = nullptr;
  Object* second = nullptr;
};

TEST_F(VerticalStack, ChildrenStackFromTheTopAndTheContentGrowsWithTheirRows) {
  struct Case {
    int firstCards, secondCards;
    bool secondShown;
    // Four cards need two rows: 68 + 250 + 20 + 250 = 588. Nine need three: 68 + 750 + 40 = 858.
    float firstHeight, secondHeight;
  };
  // A section: caption 60, spacing 8, then rows of 250 with 20 between.
  const Case cases[] = {
      {0, 0, true, 68, 68},
      {3, 1, true, 318, 318},
      {4, 3, true, 588, 318},
      {9, 3, true, 858, 318},
      {9, 3, false, 858, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.firstCards) + " and " + std::to_string(c.secondCards) + (c.secondShown ? "" : " hidden"));
    for (Object* s : {first, second}) {
      for (Object* card : s->Find("Nodes")->Children()) e->DestroyImmediate(card);
    }
    Cards(first, c.firstCards);
    Cards(second, c.secondCards);
    second->SetActive(c.secondShown);
    e->UI().LayOut();

    const engine::Rect& area = content->Rect().computed;
    // A hidden section takes neither its height nor the spacing before it. Cards 4 and 3 give 20 +
    // 588 + 16 + 318 + 40 = 982; the hidden case gives 20 + 858 + 40 = 918.
    const float expected = 20 + c.firstHeight + (c.secondShown ? 16 + c.secondHeight : 0) + 40;
    EXPECT_FLOAT_EQ(area.height, expected) << "the content fits what it holds";
    const engine::Rect& a = first->Rect().computed;
    EXPECT_FLOAT_EQ(a.YMax(), area.YMax() - 20);
    EXPECT_FLOAT_EQ(a.height, c.firstHeight);
    EXPECT_FLOAT_EQ(a.x, area.x + 10);
    EXPECT_FLOAT_EQ(a.width, 600 - 40);
    if (c.secondShown) {
      EXPECT_FLOAT_EQ(second->Rect().computed.YMax(), a.y - 16);
      EXPECT_FLOAT_EQ(second->Rect().computed.height, c.secondHeight);
    }
    if (c.firstCards > 3) {
      const Object* fourth = first->Find("Nodes")->Child(3);
      // 68 is the caption with its spacing, 270 one row of 250 with the gap of 20 below it.
      EXPECT_FLOAT_EQ(fourth->Rect().computed.YMax(), a.YMax() - 68 - 270) << "the grid's second row, under the caption";
    }
  }
}

}  // namespace
