#include "Platform/Engine/UI/ScrollRect.h"

#include <gtest/gtest.h>

#include "Platform/Engine/UI/RectMask.h"
#include "Tests/Platform/Engine/UI/UiTestScene.h"
#include "Tests/Support/TestEngine.h"

namespace {

using engine::Object;
using engine::ScrollRect;
using engine::Vec2;

// A 200 square viewport at the screen's centre over a 600 high content list, its top at the
// viewport's top. Once a drag has begun, moving up by n pixels moves the content up by n
// units (scale 1); the movement before the drag threshold is not followed.
class ScrollTest : public ::testing::Test {
 protected:
  ScrollTest() {
    ui_test::MakeEventSystem(*e);
    Object* canvas = ui_test::MakeCanvas(*e);
    Object* view = ui_test::MakeBox(*e, canvas, "View", {0, 0}, {200, 200});
    view->AddComponent<engine::RectMask>();
    content = ui_test::MakeBox(*e, view, "Content", {0, 0}, {0, 600});
    content->Rect().anchorMin = {0, 1};
    content->Rect().anchorMax = {1, 1};
    content->Rect().pivot = {0.5f, 1};
    scroll = view->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    e.Step();
  }

  // Presses at the centre, moves by `by` in equal steps one frame apart, then releases.
  void Drag(Vec2 by, int steps) {
    const Vec2 from{320, 568};
    e.Headless().Press(from);
    e.Step();
    for (int i = 1; i <= steps; ++i) {
      e.Headless().Move(from + by * (static_cast<float>(i) / static_cast<float>(steps)));
      e.Step();
    }
    e.Headless().Release(from + by);
    e.Step();
  }

  float Y() const { return content->AnchoredPosition().y; }

  testing_support::TestEngine e;
  Object* content;
  ScrollRect* scroll;
};

TEST_F(ScrollTest, DraggingMovesTheContentThenItGlidesUntilStopped) {
  Drag({30, 100}, 5);
  EXPECT_EQ(content->AnchoredPosition().x, 0);  // horizontal scrolling is off
  const float released = Y();
  EXPECT_GT(released, 80);  // the release frame already glides
  EXPECT_GT(scroll->Velocity().y, 0);
  e.Step(5);
  EXPECT_GT(Y(), released);

  scroll->StopMovement();
  const float stopped = Y();
  e.Step(30);
  EXPECT_EQ(Y(), stopped);
}

TEST_F(ScrollTest, TheWheelOverTheViewMovesItsContentANotchAtATimeAndNoFurtherThanTheEnds) {
  const Vec2 overContent{320, 600}, outside{100, 100};
  e.Headless().Scroll(overContent, {0, -1});  // towards the user: what is below comes up
  e.Step();
  EXPECT_FLOAT_EQ(Y(), 60);
  e.Headless().Scroll(outside, {0, -1});
  e.Step();
  EXPECT_FLOAT_EQ(Y(), 60) << "a wheel beside the view moves nothing";

  e.Headless().Scroll(overContent, {0, -10});
  e.Step(30);
  EXPECT_FLOAT_EQ(Y(), 400) << "held at the bottom end, without a spring past it";
  e.Headless().Scroll(overContent, {0, 2.5f});
  e.Step();
  EXPECT_FLOAT_EQ(Y(), 250);
  e.Headless().Scroll(overContent, {0, 100});
  e.Step();
  EXPECT_FLOAT_EQ(Y(), 0);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
}

TEST_F(ScrollTest, ASidewaysViewTakesTheWheelsTurnAsSideways) {
  content->Rect().anchorMin = {0, 0};
  content->Rect().anchorMax = {0, 1};
  content->Rect().pivot = {0, 0.5f};
  content->Rect().sizeDelta = {600, 0};
  scroll->SetHorizontal(true);
  scroll->SetVertical(false);
  e.Step();
  e.Headless().Scroll({320, 568}, {0, -1});  // towards the user: what is to the right comes in
  e.Step();
  EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -60);
  e.Headless().Scroll({320, 568}, {-0.5f, 0});  // a tilt to the left
  e.Step();
  EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -30);
  EXPECT_FLOAT_EQ(Y(), 0);
}

TEST_F(ScrollTest, ClampedContentStopsAtTheEdge) {
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  Drag({0, -80}, 4);
  EXPECT_EQ(Y(), 0);
  Drag({0, 1000}, 4);
  e.Step(120);
  EXPECT_NEAR(Y(), 400, 1e-3f);
}

TEST_F(ScrollTest, ElasticContentFollowsLessPastTheEdgeAndSpringsBack) {
  scroll->SetInertia(false);
  e.Headless().Press({320, 568});
  e.Headless().Move({320, 558});
  e.Step();
  e.Headless().Move({320, 478});
  e.Step();
  EXPECT_LT(Y(), -20);
  EXPECT_GT(Y(), -80);
  e.Headless().Release({320, 478});
  e.Step(60);
  EXPECT_NEAR(Y(), 0, 0.5f);
}

TEST_F(ScrollTest, NormalisedPositionRunsFromTopOneToBottomZero) {
  std::vector<float> reported;
  scroll->OnValueChanged().AddListener([&](Vec2 p) { reported.push_back(p.y); });
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(Y(), 400, 1e-3f);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(Y(), 200, 1e-3f);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-5f);
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_NEAR(reported[0], 0, 1e-5f);
  EXPECT_NEAR(reported[1], 0.5f, 1e-5f);
}

}  // namespace
