/*
 * Exercises a scroll view that draws a long list with a small pool of items, moving them from row
 * to row as the content scrolls. The fixture builds the list on a test engine, and SetUpList gives
 * the view a fill action that records which index each item was asked to show. The tests then
 * scroll, refill or jump, and ExpectViewShowsItsRows compares those records with the items'
 * positions.
 */
#include "Application/Scripts/System/UI/UIScrollView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Application/Scripts/Game/System/App/AppResourceManager.h"
#include "Platform/Engine/LogCapture.h"
#include "Tests/Platform/Engine/UI/UiTestScene.h"
#include "Tests/Support/TestEngine.h"

namespace {

using engine::Object;

testing_support::TestEngine::Options ListContent() {
  testing_support::TestEngine::Options o;
  o.content = testing_support::RepoPath("Tests/Application/Scripts/System/UI/Content");
  return o;
}

// A list view on a canvas of scale 1 over the item template "ListItem" (90 high, pivot at its
// top), with margins of 5 above and below: a row pitch of 100.
class UIScrollViewTest : public ::testing::Test {
 protected:
  UIScrollViewTest() : e(ListContent()) {
    e->CreateObject("Statics")->AddComponent<AppResourceManager>();
    Object* canvas = ui_test::MakeCanvas(*e);
    list = ui_test::MakeBox(*e, canvas, "List", {0, 0}, {600, 1000}, false);
    content = ui_test::MakeBox(*e, list, "Content", {0, 0}, {0, 0}, false);
    // Anchored and pivoted at the top edge, the content scrolls by a positive y while its rows lie
    // at negative y: row 3 sits at -300 and reaches the view's top when the content is at 300.
    content->Rect().anchorMin = {0, 1};
    content->Rect().anchorMax = {1, 1};
    content->Rect().pivot = {0.5f, 1};
    scroller = list->AddComponent<engine::ScrollRect>();
    scroller->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    view = list->AddComponent<UIScrollView>();
    view->m_content = content;
    view->m_scroller = scroller;
    view->m_top = view->m_bottom = 5;
  }

  // Height and columns are set before SetUp because the pool is sized from them. The fill action
  // appends to `fills` but overwrites in `shows`, so one is the history of calls and the other the
  // present state.
  bool SetUpList(int count, float height = 1000, int columns = 1) {
    list->Rect().sizeDelta.y = height;
    view->m_columns = columns;
    return view->SetUp("ListItem", count, [this](int index, Object* item) {
      fills.push_back(index);
      shows[item] = index;
    });
  }

  // Scrolls the content so that `rows` rows are above the view's top, then runs a frame.
  void ScrollTo(float rows) {
    content->SetAnchoredPosition({0, rows * 100});
    e.Step();
  }

  // Every row that the view shows must be drawn by an active item placed at that row, showing
  // the row's data items; items above the top or past the end must be hidden.
  void ExpectViewShowsItsRows(int count, int columns) {
    // Checks both ways: active items against their rows, then visible rows against the items. It
    // has to return void, and a failed ASSERT leaves only this helper, not the calling test.
    std::map<int, Object*> byIndex;
    for (const auto& ref : view->Items()) {
      Object* item = ref.Get();
      if (!item->ActiveSelf()) continue;
      ASSERT_TRUE(shows.count(item));
      const int index = shows[item];
      ASSERT_GE(index, 0);
      ASSERT_LT(index, count);
      EXPECT_FALSE(byIndex.count(index)) << "index " << index << " shown twice";
      byIndex[index] = item;
      EXPECT_NEAR(-item->AnchoredPosition().y, std::floor(index / columns) * 100.0f, 1.0f) << "index " << index;
    }
    const float top = content->AnchoredPosition().y;
    // Rounds up so that a partly filled last row counts: 9 items in 2 columns make (9 + 1) / 2 = 5
    // rows.
    const int rows = (count + columns - 1) / columns;
    // Rows cut by an edge count as visible. With the top at 250 and a height of 1000 this runs
    // from row 2 to row 12; an overscroll above the top starts at row 0.
    for (int r = std::max(0, static_cast<int>(top / 100)); r < rows && r * 100 < top + list->Rect().sizeDelta.y; ++r) {
      for (int c = 0; c < columns && r * columns + c < count; ++c) {
        EXPECT_TRUE(byIndex.count(r * columns + c)) << "row " << r << " at scroll " << top;
      }
    }
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& ref : view->Items()) names.push_back(ref->Name());
    return names;
  }

  int ActiveItems() const {
    int n = 0;
    for (const auto& ref : view->Items()) n += ref->ActiveSelf() ? 1 : 0;
    return n;
  }

  testing_support::TestEngine e;
  Object* list;
  Object* content;
  engine::ScrollRect* scroller;
  UIScrollView* view;
  std::vector<int> fills;
  // The index last filled into each item, by address. Clear it when items are destroyed, since a
  // new item may get an old address and would pass for filled.
  std::map<Object*, int> shows;
};

// 1000 / 100 gives 10 visible rows, and 4 spare make 14 items a column. The content height follows
// the data instead: 1000 items in two columns need 50000.
TEST_F(UIScrollViewTest, APoolCoversTheViewPlusFourRowsPerColumn) {
  struct Case {
    int columns;
    int pool;
  };
  for (const Case& c : {Case{1, 14}, Case{2, 28}}) {
    SCOPED_TRACE(c.columns);
    for (const auto& ref : view->Items()) e->DestroyImmediate(ref.Get());
    ASSERT_TRUE(SetUpList(1000, 1000, c.columns));
    EXPECT_EQ(view->ItemScale(), 100);
    EXPECT_EQ(view->PoolSize(), c.pool);
    EXPECT_EQ(static_cast<int>(view->Items().size()), c.pool);
    EXPECT_EQ(content->Rect().sizeDelta.y, 100.0f * static_cast<float>(1000 / c.columns));
  }
}

// Five items are fewer than a full pool of 14, so no surplus is made. No frame runs here: SetUp
// itself must create and fill the items, in index order.
TEST_F(UIScrollViewTest, AShortListCreatesOneItemPerDataItemNamedBySlot) {
  ASSERT_TRUE(SetUpList(5));
  EXPECT_EQ(Names(), (std::vector<std::string>{"0", "1", "2", "3", "4"}));
  EXPECT_EQ(fills, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(content->Rect().sizeDelta.y, 500);
  for (const auto& ref : view->Items()) EXPECT_EQ(ref->Parent(), content);
  ExpectViewShowsItsRows(5, 1);
}

// The view's 600 less the margins of 10 and 20 leaves 570, or 285 a column. Nothing has scrolled,
// so a slot's number is also its data index and its parity gives the column.
TEST_F(UIScrollViewTest, TwoStretchedColumnsSplitTheViewWidth) {
  view->m_left = 10;
  view->m_right = 20;
  ASSERT_TRUE(SetUpList(6, 1000, 2));
  e.Step();
  const float viewLeft = list->Rect().computed.x;
  for (const auto& ref : view->Items()) {
    const engine::Rect r = ref->Rect().computed;
    EXPECT_FLOAT_EQ(r.width, 285);
    const int column = std::stoi(ref->Name()) % 2;
    EXPECT_FLOAT_EQ(r.Center().x - viewLeft, column == 0 ? 10 + 150 : 10 + 20 + 450) << ref->Name();
  }
}

// The pool starts on rows 0 to 13. At 2.5 rows the first item takes row 14, while row 1, also out
// of sight, is not refilled. The moved item keeps its place in Items(), so it is still entry 0.
TEST_F(UIScrollViewTest, ScrollingTwoAndAHalfRowsMovesTheFirstRowToThePoolsEnd) {
  ASSERT_TRUE(SetUpList(100));
  fills.clear();
  ScrollTo(2.5f);
  EXPECT_EQ(fills, std::vector<int>{14});
  Object& first = *view->Items()[0];
  EXPECT_EQ(shows[&first], 14);
  EXPECT_EQ(first.AnchoredPosition().y, -1400);
  ExpectViewShowsItsRows(100, 1);

  // Back to just below two rows moves nothing; back to the top brings row 0 back.
  ScrollTo(2.1f);
  EXPECT_EQ(fills, std::vector<int>{14});
  ScrollTo(0);
  EXPECT_EQ(fills, (std::vector<int>{14, 0}));
  EXPECT_EQ(first.AnchoredPosition().y, 0);
  ExpectViewShowsItsRows(100, 1);
}

// The cases cover partly filled last rows (37 in 2 columns leaves one item, 41 in 3 leaves two), a
// list shorter than the pool, and one of 15 that exceeds the pool of 14 by a single item.
TEST_F(UIScrollViewTest, SweepsAndOverscrollsNeverFillAnIndexAtOrPastTheCount) {
  struct Case {
    int count;
    int columns;
  };
  for (const Case& c : {Case{100, 1}, Case{37, 2}, Case{41, 3}, Case{5, 1}, Case{15, 1}}) {
    SCOPED_TRACE(std::to_string(c.count) + " items in " + std::to_string(c.columns) + " columns");
    for (const auto& ref : view->Items()) e->DestroyImmediate(ref.Get());
    shows.clear();
    ASSERT_TRUE(SetUpList(c.count, 1000, c.columns));
    const float rows = std::ceil(static_cast<float>(c.count) / static_cast<float>(c.columns));
    // Down in uneven steps to well past the end, back up to above the top, and down again.
    for (float at = 0; at < rows + 12; at += 0.7f) ScrollTo(at);
    for (float at = rows + 12; at > -6; at -= 1.3f) ScrollTo(at);
    for (float at = -6; at < rows / 2; at += 2.9f) ScrollTo(at);
    // `fills` still holds the calls of SetUp and all three sweeps, so a bad index that was soon
    // overwritten is found too.
    for (int index : fills) {
      EXPECT_GE(index, 0);
      EXPECT_LT(index, c.count);
    }
    EXPECT_LE(static_cast<int>(view->Items().size()), view->PoolSize());
    ScrollTo(0);
    ExpectViewShowsItsRows(c.count, c.columns);
    fills.clear();
  }
}

// An empty fill hides the whole list object, and the next fill with data must show it again. Three
// items leave 11 of the 14 hidden; thirty bring the same 14 back without making more.
TEST_F(UIScrollViewTest, OnFillHidesTheListWhenEmptyAndKeepsSurplusItemsHiddenForReuse) {
  ASSERT_TRUE(SetUpList(20));
  ASSERT_EQ(view->Items().size(), 14u);
  view->OnFill(0, true);
  EXPECT_FALSE(list->ActiveSelf());
  view->OnFill(3, true);
  EXPECT_TRUE(list->ActiveSelf());
  EXPECT_EQ(view->Items().size(), 14u);
  EXPECT_EQ(ActiveItems(), 3);
  EXPECT_EQ(content->Rect().sizeDelta.y, 300);
  ExpectViewShowsItsRows(3, 1);
  view->OnFill(30, false);
  EXPECT_EQ(view->Items().size(), 14u);
  EXPECT_EQ(ActiveItems(), 14);
  ExpectViewShowsItsRows(30, 1);
}

// A row goes to the top unless that would pass the end, where the limit is content height less
// view height. Item 95 would need 9500 but stops at 10000 - 1050 = 8950; item 8 is in row 4 of 5
// and stops at 500 - 250 = 250.
TEST_F(UIScrollViewTest, MoveBringsTheItemsRowNearTheTopAndTheLastScreenfulToTheEnd) {
  struct Case {
    const char* name;
    int count;
    int columns;
    float height;
    int index;
    float y;
  };
  for (const Case& c : {
           Case{"middle", 100, 1, 1000, 50, 5000},
           // 10.5 rows visible: the last screenful stands at 89 rows plus the half row.
           Case{"last screenful", 100, 1, 1050, 95, 8950},
           // The last row holds one item; it is reached like a full one.
           Case{"last partial row", 9, 2, 250, 8, 250},
           Case{"short list", 3, 1, 1050, 2, 0},
       }) {
    SCOPED_TRACE(c.name);
    for (const auto& ref : view->Items()) e->DestroyImmediate(ref.Get());
    shows.clear();
    ASSERT_TRUE(SetUpList(c.count, c.height, c.columns));
    view->Move(c.index);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, c.y);
    // Checked before any frame runs, as Move has to rearrange the items itself, and again after
    // three frames, which must not undo it.
    ExpectViewShowsItsRows(c.count, c.columns);
    e.Step(3);
    ExpectViewShowsItsRows(c.count, c.columns);
  }
  // Relies on the short list being the last case: its 3 items end at index 2.
  view->Move(3);  // past the count: nothing
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);
}

// Each case spoils one condition; margins of -50, for example, turn the item height of 90 into a
// pitch of -10. A refused view must stay inert, so scrolling, OnFill and Move neither fill nor
// create anything.
TEST_F(UIScrollViewTest, SetUpIsRefusedWithoutAUsablePitchColumnsTemplateOrFillAction) {
  struct Case {
    const char* name;
    const char* path;
    int columns;
    float margin;
    bool fill;
  };
  for (const Case& c : {Case{"no columns", "ListItem", 0, 5, true}, Case{"flat template", "FlatItem", 1, 0, true},
                        Case{"negative pitch", "ListItem", 1, -50, true}, Case{"missing", "Nothing", 1, 5, true},
                        Case{"no fill action", "ListItem", 1, 5, false}}) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    view->m_columns = c.columns;
    view->m_top = view->m_bottom = c.margin;
    std::function<void(int, Object*)> fill;
    if (c.fill) fill = [this](int index, Object*) { fills.push_back(index); };
    EXPECT_FALSE(view->SetUp(c.path, 10, fill));
    EXPECT_EQ(log.Count("UIScrollView set up with"), 1);
    EXPECT_EQ(content->ChildCount(), 0u);
    content->SetAnchoredPosition({0, 300});
    e.Step();
    view->OnFill(20, true);
    view->Move(5);
    EXPECT_TRUE(fills.empty());
    EXPECT_EQ(content->ChildCount(), 0u);
  }
}

}  // namespace
