/*
 * Checks how Letterbox fits a 640x1136 screen into windows of other shapes and maps window points
 * back to the screen. SetWindow fixes the fit, Viewport gives the area drawn to, and ToScreen
 * undoes it. Window rows count from the top while screen heights count from the bottom, so y is
 * flipped on the way.
 */
#include "Platform/Engine/Backend/Sdl/Letterbox.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using engine::Letterbox;
using engine::Vec2;

struct FitCase {
  int windowWidth, windowHeight;
  Letterbox::Area view;
  friend void PrintTo(const FitCase& c, std::ostream* os) { *os << c.windowWidth << "x" << c.windowHeight; }
};

class LetterboxFit : public ::testing::TestWithParam<FitCase> {};

// The 640x1136 screen in a narrow window (bars above and below), a wide one (bars at the
// sides), its own size, twice its size and a window smaller on both sides.
INSTANTIATE_TEST_SUITE_P(Windows, LetterboxFit,
                         ::testing::Values(FitCase{400, 900, {0, 95, 400, 710}}, FitCase{1200, 700, {403, 0, 394, 700}},
                                           FitCase{640, 1136, {0, 0, 640, 1136}}, FitCase{1280, 2272, {0, 0, 1280, 2272}},
                                           FitCase{320, 320, {70, 0, 180, 320}}),
                         [](const auto& info) {
                           return std::to_string(info.param.windowWidth) + "x" + std::to_string(info.param.windowHeight);
                         });

// The smaller of the two scales wins and the rest is split into equal bars. For 400x900 that is
// 400 / 640 = 0.625, so the view is 1136 * 0.625 = 710 high with (900 - 710) / 2 = 95 above it.
TEST_P(LetterboxFit, TheScreenKeepsItsShapeCentredAndThePointerComesBackThroughTheSameFit) {
  const FitCase c = GetParam();
  Letterbox fit(640, 1136);
  fit.SetWindow(c.windowWidth, c.windowHeight);
  EXPECT_EQ(fit.Viewport(), c.view);
  const float w = static_cast<float>(c.view.width), h = static_cast<float>(c.view.height);
  EXPECT_NEAR(w / h, 640.0f / 1136.0f, 1.0f / h + 1.0f / w) << "no stretch beyond a pixel's rounding";

  const Vec2 origin{static_cast<float>(c.view.x), static_cast<float>(c.view.y)};
  struct Probe {
    Vec2 window;  // from the view's top left, in view pixels
    Vec2 screen;
  };
  // The last probe lies three quarters of the way down the view, a quarter of the way up the
  // screen: 1136 / 4 = 284.
  for (const Probe& p : {Probe{{0, 0}, {0, 1136}}, Probe{{w, h}, {640, 0}}, Probe{{w / 2, h / 2}, {320, 568}},
                         Probe{{w / 4, h * 3 / 4}, {160, 284}}}) {
    const Vec2 at = fit.ToScreen(origin + p.window);
    EXPECT_NEAR(at.x, p.screen.x, 1e-3f);
    EXPECT_NEAR(at.y, p.screen.y, 1e-3f);
  }
  EXPECT_TRUE(fit.OnScreen(fit.ToScreen(origin + Vec2{1, 1})));
  EXPECT_FALSE(fit.OnScreen(fit.ToScreen(origin + Vec2{-1, h / 2})));
  EXPECT_FALSE(fit.OnScreen(fit.ToScreen(origin + Vec2{w / 2, h + 1})));
}

TEST(Letterbox, APointOffTheScreenIsHeldAtItsEdge) {
  Letterbox fit(640, 1136);
  fit.SetWindow(1200, 700);
  // Column 0 is in the left bar, so x is held at 0; row 350 of 700 is half way, so y is 568.
  EXPECT_EQ(fit.ClampToScreen(fit.ToScreen({0, 350})), (Vec2{0, 568.0f}));
  EXPECT_EQ(fit.ClampToScreen({700, -20}), (Vec2{640, 0}));
  EXPECT_EQ(fit.ClampToScreen({100, 200}), (Vec2{100, 200}));
}

TEST(Letterbox, BeforeAWindowIsKnownTheScreenFillsIt) {
  Letterbox fit(640, 1136);
  EXPECT_EQ(fit.Viewport(), (Letterbox::Area{0, 0, 640, 1136}));
  EXPECT_EQ(fit.ToScreen({10, 10}), (Vec2{10, 1126}));
}

}  // namespace
