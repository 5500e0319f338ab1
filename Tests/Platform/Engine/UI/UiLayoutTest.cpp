/*
 * Checks where UI rects end up, in canvas units and on the screen, and which of them are drawn and
 * hit. The tests build small trees, lay them out through Step or LayOut and then compare the
 * computed rects, the screen points, the frame's items and the hit test. Together they cover the
 * canvas scaler, scale and rotation about pivots, canvas order, objects without a canvas and
 * screens hidden by an object above them. Coordinates have y pointing up.
 */
#include "Platform/Engine/UI/UiLayout.h"

#include <gtest/gtest.h>

#include <string>

#include "Tests/Platform/Engine/UI/UiTestScene.h"
#include "Tests/Support/TestEngine.h"

namespace {

using engine::Object;
using engine::Rect;
using engine::Vec2;
using testing_support::TestEngine;

// Scaled layouts go through float divisions, so the sides are compared with a tolerance.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// Against the 640 x 1136 reference, match 0 takes the width's ratio, 1080 / 640 = 1.6875, and
// match 1 the height's, 2340 / 1136. For 1280 x 1136 the ratios are 2 and 1; match 0.5 averages
// their logarithms, giving the square root of 2, where a plain average would give 1.5.
struct ScreenCase {
  int width, height;
  float match;
  float scale;          // screen pixels per canvas unit
  float canvasHeight;   // canvas units
  friend void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.width << "x" << c.height << " match " << c.match; }
};

class CanvasScalerLayout : public ::testing::TestWithParam<ScreenCase> {};

// The reference layout, a tall phone fitted by width, the same phone fitted by height, and a
// blend, which is taken in log space.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScalerLayout,
                         ::testing::Values(ScreenCase{640, 1136, 0, 1, 1136}, ScreenCase{1080, 2340, 0, 1.6875f, 2340 / 1.6875f},
                                           ScreenCase{1080, 2340, 1, 2340 / 1136.0f, 1136},
                                           ScreenCase{1280, 1136, 0.5f, 1.41421356f, 1136 / 1.41421356f}),
                         [](const auto& info) {
                           // 1080x2340 occurs twice, so the match has to be part of the name. It
                           // is written as a percentage because test names may not contain a dot.
                           const ScreenCase& c = info.param;
                           return std::to_string(c.width) + "x" + std::to_string(c.height) + "Match" +
                                  std::to_string(static_cast<int>(c.match * 100));
                         });

TEST_P(CanvasScalerLayout, AnchoredAndStretchedRectsFollowTheScaler) {
  const ScreenCase c = GetParam();
  TestEngine::Options options;
  options.screenWidth = c.width;
  options.screenHeight = c.height;
  TestEngine e(options);
  Object* canvas = ui_test::MakeCanvas(*e, "Canvas", c.match);
  Object* centred = ui_test::MakeBox(*e, canvas, "Centred", {10, 20}, {200, 100});
  // On stretched anchors the size delta is added to the parent's size, so -40 and -60 leave
  // margins of 20 at the sides and 30 above and below.
  Object* stretched = ui_test::MakeBox(*e, canvas, "Stretched", {0, 0}, {-40, -60});
  stretched->Rect().anchorMin = {0, 0};
  stretched->Rect().anchorMax = {1, 1};
  Object* header = ui_test::MakeBox(*e, canvas, "Header", {0, -10}, {0, 100});
  header->Rect().anchorMin = {0, 1};
  header->Rect().anchorMax = {1, 1};
  // With pivot and anchors at the top edge, the -10 puts the header's top at h - 10, and its
  // height of 100 puts the bottom at h - 110.
  header->Rect().pivot = {0.5f, 1};
  Object* inHeader = ui_test::MakeBox(*e, header, "Corner", {5, 5}, {50, 50});
  // Anchored to the header's lower left corner, so it starts 5 in from there, at (5, h - 105).
  inHeader->Rect().anchorMin = inHeader->Rect().anchorMax = inHeader->Rect().pivot = {0, 0};

  e.Step();

  // The canvas is measured in its own units, so the screen width is divided by the scale: 1080
  // wide with match 1 leaves about 524 units.
  const float w = c.width / c.scale;
  const float h = c.canvasHeight;
  EXPECT_NEAR(canvas->GetComponent<engine::Canvas>()->ScaleFactor(), c.scale, 1e-4f);
  ExpectRect(canvas->Rect().computed, {0, 0, w, h});
  ExpectRect(centred->Rect().computed, {w / 2 + 10 - 100, h / 2 + 20 - 50, 200, 100});
  ExpectRect(stretched->Rect().computed, {20, 30, w - 40, h - 60});
  ExpectRect(header->Rect().computed, {0, h - 110, w, 100});
  ExpectRect(inHeader->Rect().computed, {5, h - 105, 50, 50});

  // The same transform takes the rect to the screen that a tap goes through.
  Vec2 tap;
  ASSERT_TRUE(e->UI().ScreenPointOf(*centred, tap));
  EXPECT_NEAR(tap.x, (w / 2 + 10) * c.scale, 1e-2f);
  EXPECT_NEAR(tap.y, (h / 2 + 20) * c.scale, 1e-2f);
}

TEST(UiLayout, ScaleAndRotationApplyAboutThePivotAndPassToChildren) {
  TestEngine e;
  Object* canvas = ui_test::MakeCanvas(*e);
  Object* box = ui_test::MakeBox(*e, canvas, "Box", {0, 0}, {100, 100});
  // The box's lower left corner now sits on the canvas centre, (320, 568), and is the fixed point
  // of both scale and rotation.
  box->Rect().pivot = {0, 0};
  box->SetLocalScale({2, 2, 1});
  box->SetLocalEulerAngles({0, 0, 90});
  Object* child = ui_test::MakeBox(*e, box, "Child", {0, 0}, {10, 10});
  e->UI().LayOut();

  // The pivot sits at the canvas centre; a quarter turn takes +x to +y, doubled.
  engine::Affine2 toScreen;
  ASSERT_TRUE(e->UI().ToScreen(*box, toScreen));
  // The lower right corner, 100 along +x from the pivot. Doubled and turned it lies 200 above the
  // pivot.
  const Vec2 corner = toScreen.Apply({box->Rect().computed.XMax(), box->Rect().computed.y});
  EXPECT_NEAR(corner.x, 320, 1e-3f);
  EXPECT_NEAR(corner.y, 568 + 200, 1e-3f);
  // The child's centre (the box's centre) lands at pivot + rotated (100, 100).
  Vec2 childCentre;
  // The child's centre is (50, 50) from the pivot, doubled to (100, 100), and the quarter turn
  // makes that (-100, 100).
  ASSERT_TRUE(e->UI().ScreenPointOf(*child, childCentre));
  EXPECT_NEAR(childCentre.x, 320 - 100, 1e-3f);
  EXPECT_NEAR(childCentre.y, 568 + 100, 1e-3f);
}

TEST(UiLayout, CanvasesDrawBySortOrderThenSceneOrder) {
  TestEngine e;
  Object* a = ui_test::MakeCanvas(*e, "A");
  Object* b = ui_test::MakeCanvas(*e, "B");
  Object* c = ui_test::MakeCanvas(*e, "C");
  // A is made first but must come last, hence on top. B and C tie and keep the order in which they
  // were made; the inactive canvas is left out.
  a->GetComponent<engine::Canvas>()->SetSortingOrder(5);
  Object* hidden = ui_test::MakeCanvas(*e, "Hidden");
  hidden->SetActive(false);
  auto canvases = engine::UiLayout::RootCanvases(*e);
  ASSERT_EQ(canvases.size(), 3u);
  EXPECT_EQ(&canvases[0]->Owner(), b);
  EXPECT_EQ(&canvases[1]->Owner(), c);
  EXPECT_EQ(&canvases[2]->Owner(), a);
}

TEST(UiLayout, ObjectsOffACanvasAreLeftAlone) {
  TestEngine e;
  // It carries an Image, so the empty frame below comes from the missing canvas and not from a
  // lack of anything to draw.
  Object* loose = ui_test::MakeBox(*e, nullptr, "Loose", {5, 5}, {10, 10});
  e.Step();
  EXPECT_EQ(loose->Rect().computed, Rect{});
  Vec2 at;
  EXPECT_FALSE(e->UI().ScreenPointOf(*loose, at));
  EXPECT_TRUE(e->UI().Frame().items.empty());
}

// A screen as the scenes build it: a top object holding a canvas, under which a box sits over
// the box of another canvas drawn below.
struct HiddenScreenCase {
  const char* name;
  // A plain function pointer is enough because the lambdas capture nothing. Each gets both objects
  // and changes the one its case is about.
  void (*hide)(Object& top, Object& canvas);
  friend void PrintTo(const HiddenScreenCase& c, std::ostream* os) { *os << c.name; }
};

class HiddenScreen : public ::testing::TestWithParam<HiddenScreenCase> {};

INSTANTIATE_TEST_SUITE_P(
    Ways, HiddenScreen,
    ::testing::Values(HiddenScreenCase{"TopScaledToZero", [](Object& top, Object&) { top.SetLocalScale({0, 0, 0}); }},
                      HiddenScreenCase{"TopFlattenedOnOneAxis", [](Object& top, Object&) { top.SetLocalScale({1, 0, 1}); }},
                      HiddenScreenCase{"CanvasScaledToZero", [](Object&, Object& canvas) { canvas.SetLocalScale({0, 0, 0}); }},
                      HiddenScreenCase{"TopInactive", [](Object& top, Object&) { top.SetActive(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(HiddenScreen, NeitherDrawsNorTakesHitsAndComesBackWhenShown) {
  TestEngine e;
  Object* below = ui_test::MakeCanvas(*e, "Below");
  Object* under = ui_test::MakeBox(*e, below, "Under", {0, 0}, {300, 300});
  Object* top = e->CreateObject("Screen");
  Object* between = e->CreateObject("Layers", top);
  Object* canvas = ui_test::MakeCanvas(*e, "Canvas");
  // Two plain objects now stand above the canvas, so hiding the top one has to reach it through a
  // parent without a canvas.
  canvas->SetParent(between);
  canvas->GetComponent<engine::Canvas>()->SetSortingOrder(10);
  Object* box = ui_test::MakeBox(*e, canvas, "Box", {0, 0}, {100, 100});
  const Vec2 centre{320, 568};
  auto drawn = [&](const Object* o) {
    // Lays the UI out anew on each call, so a change made just before shows without a step.
    for (const auto& item : e->UI().LayOut().items) {
      if (&item.graphic->Owner() == o) return true;
    }
    return false;
  };

  // The box must be drawn and hit at first, or its absence later would prove nothing.
  ASSERT_TRUE(drawn(box));
  ASSERT_EQ(e->UI().HitTest(centre), box);

  GetParam().hide(*top, *canvas);
  EXPECT_FALSE(drawn(box));
  EXPECT_TRUE(drawn(under));
  EXPECT_EQ(e->UI().HitTest(centre), under) << "taps reach the canvas below";
  Vec2 at;
  EXPECT_FALSE(e->UI().ScreenPointOf(*box, at));

  // Undoes every way of hiding at once, whichever case is running.
  top->SetLocalScale({1, 1, 1});
  top->SetActive(true);
  canvas->SetLocalScale({1, 1, 1});
  EXPECT_TRUE(drawn(box));
  EXPECT_EQ(e->UI().HitTest(centre), box);
}

TEST(UiLayout, TheObjectsAboveACanvasScaleItAboutTheirPivotOnTheScreen) {
  TestEngine e;
  Object* top = e->CreateObject("Screen");
  Object* canvas = ui_test::MakeCanvas(*e);
  canvas->SetParent(top);
  Object* box = ui_test::MakeBox(*e, canvas, "Box", {100, 200}, {40, 40});
  // Halves everything about the screen's centre: the box's offset (100, 200) becomes (50, 100),
  // and its width of 40 becomes 20.
  top->SetLocalScale({0.5f, 0.5f, 1});
  Vec2 at;
  ASSERT_TRUE(e->UI().ScreenPointOf(*box, at));
  EXPECT_NEAR(at.x, 320 + 50, 1e-3f);
  EXPECT_NEAR(at.y, 568 + 100, 1e-3f);
  EXPECT_EQ(e->UI().HitTest(at), box);
  // The box now spans x from 360 to 380, so its old centre at x 420 is clear of it.
  EXPECT_EQ(e->UI().HitTest({320 + 100, 568 + 200}), nullptr) << "nothing is left where it was drawn at full size";
}

}  // namespace
