#include "Application/Scripts/System/UI/PageScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

#include "Platform/Engine/LogCapture.h"
#include "Platform/Engine/UI/GridLayoutGroup.h"
#include "Platform/Engine/UI/RectMask.h"
#include "Tests/Platform/Engine/UI/UiTestScene.h"
#include "Tests/Support/TestEngine.h"

namespace {

using engine::Object;
using engine::Vec2;

// A 300 square view at the screen's centre over a row of pages 300 wide, the content's left
// edge at the view's left (content x 0 is page 1, -300 page 2, ...). The canvas has scale 1,
// so a pointer movement of n pixels moves the content by n.
class PageScrollRectTest : public ::testing::Test {
 protected:
  explicit PageScrollRectTest(int pages = 3) : pages_(pages) {
    ui_test::MakeEventSystem(*e);
    Object* canvas = ui_test::MakeCanvas(*e);
    Object* view = ui_test::MakeBox(*e, canvas, "View", {0, 0}, {300, 300});
    view->AddComponent<engine::RectMask>();
    content = ui_test::MakeBox(*e, view, "Content", {0, 0}, {300.0f * static_cast<float>(pages), 300}, false);
    content->Rect().anchorMin = content->Rect().anchorMax = {0, 0.5f};
    content->Rect().pivot = {0, 0.5f};
    grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({300, 300});
    for (int i = 0; i < pages; ++i) e->CreateObject("Page" + std::to_string(i + 1), content)->AddComponent<engine::Image>();
    view_ = view->AddComponent<PageScrollRect>();
    view_->SetContent(content);
    view_->SetVertical(false);
    e.Step();
  }

  void SetUp() override { ASSERT_TRUE(view_->SetUp([this](int page) { reported.push_back(page); }, pages_)); }

  // Drags the content from where it is to x, the last drag event moving it by lastMove, and
  // releases there in the next frame. Past either end the view's elastic edge holds it back.
  void DragTo(float x, float lastMove, bool inBounds = true) {
    const float start = X();
    e.Headless().Press(kFrom);
    e.Step();
    const Vec2 begin = kFrom + Vec2{-20, 0};  // past the drag threshold; the content follows from here
    e.Headless().Move(begin);
    e.Step();
    e.Headless().Move(begin + Vec2{x - lastMove - start, 0});
    e.Step();
    e.Headless().Move(begin + Vec2{x - start, 0});
    e.Step();
    if (inBounds) {
      ASSERT_FLOAT_EQ(X(), x);
    }
    e.Headless().Release(begin + Vec2{x - start, 0});
  }

  float X() const { return content->AnchoredPosition().x; }

  static constexpr Vec2 kFrom{320, 568};
  testing_support::TestEngine e;
  Object* content;
  engine::GridLayoutGroup* grid;
  PageScrollRect* view_;
  std::vector<int> reported;

 private:
  int pages_;
};

class PageScrollRectPagingTest : public PageScrollRectTest {
 protected:
  PageScrollRectPagingTest() : PageScrollRectTest(5) {}
};

TEST(PageIndexTest, RoundsToTheNearestPageWithTiesToEven) {
  struct Case {
    float x;
    int index;
  };
  for (const Case& c : {Case{-450, -2}, Case{-750, -2}, Case{150, 0}, Case{-420, -1}, Case{-160, -1}, Case{0, 0}}) {
    EXPECT_EQ(PageScrollRect::PageIndex(c.x, 300), c.index) << c.x;
  }
}

TEST_F(PageScrollRectTest, SetUpReportsPageOneAtOnce) {
  EXPECT_EQ(reported, std::vector<int>{1});
  EXPECT_EQ(view_->CurrentPage(), 1);
}

TEST_F(PageScrollRectPagingTest, AReleaseBetweenPagesSnapsToTheNearestWithTiesToEven) {
  struct Case {
    float releasedAt;
    int page;
  };
  // -450 and -750 lie halfway (index -1.5 and -2.5): both round to index -2, page 3.
  for (const Case& c : {Case{-420, 2}, Case{-450, 3}, Case{-750, 3}, Case{-180, 2}}) {
    SCOPED_TRACE(c.releasedAt);
    reported.clear();
    DragTo(c.releasedAt, -4);
    e.Step();
    EXPECT_EQ(reported, std::vector<int>{c.page});
    e.Step(20);
    EXPECT_NEAR(X(), -300.0f * static_cast<float>(c.page - 1), 1e-3f);
    EXPECT_EQ(view_->CurrentPage(), c.page);
  }
}

TEST_F(PageScrollRectTest, AReleaseAtMinus420EasesInFromTheLeftOntoPageTwoWithinAFifthOfASecond) {
  DragTo(-420, -6);
  e.Step();
  EXPECT_EQ(reported, (std::vector<int>{1, 2}));
  // The snap starts from its eased start time 0.6, left of the target, and closes in on it.
  float previous = X();
  EXPECT_LT(previous, -400);
  int frames = 1;
  while (X() < -300 - 1e-3f && frames < 12) {
    e.Step();
    ++frames;
    EXPECT_GT(X(), previous);
    previous = X();
  }
  EXPECT_NEAR(X(), -300, 1e-3f);
  EXPECT_LE(frames, 12);
  e.Step(30);
  EXPECT_NEAR(X(), -300, 1e-3f);
  EXPECT_EQ(reported, (std::vector<int>{1, 2}));
}

TEST_F(PageScrollRectTest, AShortDragFlicksOnOnlyWithALastMoveOfTenPixelsOrMore) {
  DragTo(-100, -12);
  e.Step(20);
  EXPECT_EQ(reported, (std::vector<int>{1, 2}));
  EXPECT_NEAR(X(), -300, 1e-3f);

  view_->Page(1);
  e.Step(30);
  ASSERT_EQ(X(), 0);
  reported.clear();
  DragTo(-100, -9.9f);
  e.Step(20);
  EXPECT_EQ(reported, std::vector<int>{1});
  EXPECT_NEAR(X(), 0, 1e-3f);

  // A flick to the right goes back a page.
  view_->Page(3);
  e.Step(30);
  reported.clear();
  DragTo(-560, 12);
  e.Step(20);
  EXPECT_EQ(reported, std::vector<int>{2});
  EXPECT_NEAR(X(), -300, 1e-3f);
}

TEST_F(PageScrollRectTest, ReleasesPastEitherEndReportTheEndPageAndLeaveTheSpringBackToTheView) {
  DragTo(-640, -4, false);
  e.Step();
  EXPECT_EQ(reported, (std::vector<int>{1, 3}));
  e.Step(90);
  EXPECT_NEAR(X(), -600, 0.5f);  // the view's elastic bound, no snap
  EXPECT_EQ(view_->CurrentPage(), 3);

  view_->Page(1);
  e.Step(30);
  reported.clear();
  DragTo(40, 4, false);
  e.Step();
  EXPECT_EQ(reported, std::vector<int>{1});
  e.Step(90);
  EXPECT_NEAR(X(), 0, 0.5f);
}

TEST_F(PageScrollRectTest, AnEasedMoveEndsExactlyOnThePageOnTheFrameItsTimeReachesOne) {
  // A frame time of 1/8 s advances the move by 0.375 a frame: 0.375, 0.75, then 1.
  view_->Next();
  EXPECT_EQ(reported, (std::vector<int>{1, 2}));
  e->RunFrame(0.125f);
  e->RunFrame(0.125f);
  EXPECT_GT(X(), -300);
  EXPECT_LT(X(), -250);  // decelerating: most of the way after two thirds of the time
  e->RunFrame(0.125f);
  EXPECT_EQ(X(), -300);

  // With the move over, a drag moves the content again.
  DragTo(-330, -4);
  e.Step(20);
  EXPECT_NEAR(X(), -300, 1e-3f);
}

TEST_F(PageScrollRectTest, AnEasedMoveAtSixtyFramesASecondTakesAThirdOfASecond) {
  view_->Page(3);
  int frames = 0;
  while (X() != -600 && frames < 40) {
    e.Step();
    ++frames;
  }
  EXPECT_EQ(X(), -600);
  EXPECT_GE(frames, 20);
  EXPECT_LE(frames, 21);
  EXPECT_EQ(reported, (std::vector<int>{1, 3}));
}

TEST_F(PageScrollRectTest, ADragBegunDuringAPageMoveDoesNotMoveTheContent) {
  view_->Next();
  e.Headless().Press(kFrom);
  e.Headless().Move(kFrom + Vec2{-20, 0});
  e.Headless().Move(kFrom + Vec2{-120, 0});
  e.Headless().Move(kFrom + Vec2{-125, 0});
  e.Step();
  std::vector<float> seen;
  for (int i = 0; i < 20; ++i) {
    seen.push_back(X());
    e.Step();
  }
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_LE(seen[i], seen[i - 1]);  // only the page move's way
  EXPECT_EQ(X(), -300);
  // Released exactly on the page: it stays there.
  e.Headless().Release(kFrom + Vec2{-125, 0});
  e.Step();
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(X(), -300);
    e.Step();
  }
  EXPECT_EQ(reported, (std::vector<int>{1, 2, 2}));
}

TEST_F(PageScrollRectTest, MovesOutsideTheFirstToLastPageDoNothing) {
  view_->Prev();
  view_->Page(0);
  view_->Page(4);
  e.Step(30);
  EXPECT_EQ(X(), 0);
  view_->Page(3);
  e.Step(30);
  view_->Next();
  e.Step(30);
  EXPECT_EQ(X(), -600);
  EXPECT_EQ(reported, (std::vector<int>{1, 3}));
  EXPECT_EQ(view_->CurrentPage(), 3);
}

TEST_F(PageScrollRectTest, PageOfTheCurrentPageStopsARunningSnapWhereItIs) {
  DragTo(-200, -4);
  e.Step(2);
  const float midway = X();
  ASSERT_GT(midway, -300);
  ASSERT_LT(midway, -200);
  reported.clear();
  view_->Page(2);
  EXPECT_EQ(reported, std::vector<int>{2});  // the page the content x gives
  e.Step(30);
  EXPECT_EQ(X(), midway);
}

TEST_F(PageScrollRectTest, WithoutAnimationAMoveCompletesInOneFrameAndStopsTheGlide) {
  view_->Animation(false).Drag(true);
  view_->SetVelocity({-500, 0});
  view_->Next();
  e.Step();
  EXPECT_EQ(X(), -300);
  e.Step(30);
  EXPECT_EQ(X(), -300);
}

TEST_F(PageScrollRectTest, WithDraggingOffAReleaseNeitherSnapsNorReports) {
  view_->Drag(false);
  DragTo(-200, -30);
  e.Step(60);
  EXPECT_EQ(X(), -200);
  EXPECT_EQ(reported, std::vector<int>{1});
}

TEST(PageScrollRectSetUpTest, IsRefusedWithoutAUsablePageWidthOrCallbackAndTheViewThenStaysInert) {
  struct Case {
    const char* name;
    float cellWidth;
    float spacing;
    bool callback;
    int pages;
  };
  for (const Case& c : {Case{"zero cell", 0, 0, true, 3}, Case{"negative width", 100, -150, true, 3},
                        Case{"no callback", 300, 0, false, 3}, Case{"no pages", 300, 0, true, 0}}) {
    SCOPED_TRACE(c.name);
    testing_support::TestEngine e;
    engine::LogCapture log;
    Object* canvas = ui_test::MakeCanvas(*e);
    Object* content = ui_test::MakeBox(*e, canvas, "Content", {0, 0}, {900, 300}, false);
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({c.cellWidth, 300});
    grid->SetSpacing({c.spacing, 0});
    auto* view = canvas->AddComponent<PageScrollRect>();
    view->SetContent(content);
    std::vector<int> reported;
    std::function<void(int)> callback;
    if (c.callback) callback = [&](int page) { reported.push_back(page); };
    EXPECT_FALSE(view->SetUp(callback, c.pages));
    EXPECT_EQ(log.Count("PageScrollRect set up with"), 1);
    view->Next();
    view->Page(2);
    e.Step(30);
    EXPECT_EQ(content->AnchoredPosition().x, 0);
    EXPECT_TRUE(reported.empty());
  }
}

}  // namespace
