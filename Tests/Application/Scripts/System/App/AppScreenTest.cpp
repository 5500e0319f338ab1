/*
 * Checks the screen arithmetic with tables of numbers: rounding to decimal places, the aspect test
 * against the 640 x 1136 reference, and the insets of a simulated notch. The fixture resizes the
 * device, and the functions read that size at each call. Once an AppScreen component exists,
 * Canvas answers from the size recorded at its creation instead, while the aspect test stays live.
 */
#include "Application/Scripts/System/App/AppScreen.h"

#include <gtest/gtest.h>

#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/Objects/Object.h"
#include "Tests/Support/TestEngine.h"

namespace {

TEST(AppScreenTest, GetDecimelRoundsInSinglePrecisionWithHalvesToEven) {
  struct Case {
    float number;
    int place;
    float expected;
  };
  // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, and the same holds for
  // negative numbers.
  const Case cases[] = {
      {1136.0f / 640.0f, 2, 1.78f},  // just below 1.775, but 177.5 exactly once multiplied in float
      {2.125f, 2, 2.12f},
      {2.135f, 2, 2.14f},
      {1.7777f, 2, 1.78f},
      {1920.0f / 1080.0f, 2, 1.78f},
      {2340.0f / 1080.0f, 2, 2.17f},
      {1.0f / 3.0f, 2, 0.33f},
      {2.5f, 0, 2.0f},
      {3.5f, 0, 4.0f},
      {-2.5f, 0, -2.0f},
      {-3.5f, 0, -4.0f},
      {-2.125f, 2, -2.12f},
      {-1.26f, 1, -1.3f},
      {0.0f, 2, 0.0f},
      {7.0f, 0, 7.0f},
      // Just under a half rounds down, just over rounds up: the sum m + 0.5 is never taken in floats.
      {0.49999997f, 0, 0.0f},
      {-0.49999997f, 0, 0.0f},
      {0.50000006f, 0, 1.0f},
      {-0.50000006f, 0, -1.0f},
      {0.5f, 0, 0.0f},
      {8388607.5f, 0, 8388608.0f},  // the largest float with a half: an odd whole part goes up
      {16777216.0f, 0, 16777216.0f},
  };
  for (const auto& c : cases) {
    // Compares exactly, without a tolerance. A result of negative zero still passes, since it
    // equals 0.0f.
    EXPECT_EQ(AppScreen::getDecimel(c.number, c.place), c.expected) << c.number << " to " << c.place;
  }
}

class AppScreenSizes : public ::testing::Test {
 protected:
  void Resize(int w, int h) { e->GetDevice().SetScreenSize(w, h); }
  testing_support::TestEngine e;
};

TEST_F(AppScreenSizes, AspectTestAgainstTheReferenceLayout) {
  struct Case {
    int w;
    int h;
    bool portrait;
    float aspect;
    bool over;
  };
  // The aspect is the longer side over the shorter, rounded to two places: 2340 / 1080 gives 2.17.
  // A screen is over only above the reference's 1.78, so an equal value is not. A square counts as
  // landscape, and a side of zero or less gives aspect 0.
  const Case cases[] = {
      {640, 1136, true, 1.78f, false},
      {1080, 1920, true, 1.78f, false},
      {1080, 2340, true, 2.17f, true},
      {1080, 2160, true, 2.0f, true},
      {1125, 2436, true, 2.17f, true},
      {1200, 1920, true, 1.6f, false},
      {2340, 1080, false, 2.17f, true},
      {1136, 640, false, 1.78f, false},
      {1000, 1000, false, 1.0f, false},
      {0, 0, false, 0.0f, false},
      {0, 1136, true, 0.0f, false},
      {640, 0, false, 0.0f, false},
      {-5, 100, true, 0.0f, false},
  };
  for (const auto& c : cases) {
    Resize(c.w, c.h);
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    EXPECT_EQ(AppScreen::IsScreenPortrait(), c.portrait);
    EXPECT_EQ(AppScreen::AspectDefault(), 1.78f);
    EXPECT_EQ(AppScreen::AspectScreen(), c.aspect);
    EXPECT_EQ(AppScreen::IsAspectOver(), c.over);
  }
}

TEST_F(AppScreenSizes, ReferenceSizesFollowTheOrientation) {
  Resize(1080, 1920);
  EXPECT_EQ(AppScreen::DEFAULT_WIDTH(), 640);
  EXPECT_EQ(AppScreen::DEFAULT_HEIGHT(), 1136);
  EXPECT_EQ(AppScreen::IPHONEX_HEIGHT(), 2436);
  // A square screen takes the landscape numbers, so width and height change places.
  Resize(1000, 1000);
  EXPECT_EQ(AppScreen::DEFAULT_WIDTH(), 1136);
  EXPECT_EQ(AppScreen::DEFAULT_HEIGHT(), 640);
  EXPECT_EQ(AppScreen::IPHONEX_WIDTH(), 2436);
}

TEST_F(AppScreenSizes, WithoutAnAppScreenTheCanvasSimulatesANotchOnlyOnShortOverScreens) {
  Resize(1080, 2340);
  AppScreen::CanvasInfo tall = AppScreen::Canvas();
  EXPECT_EQ(tall.w, 1080);
  EXPECT_EQ(tall.h, 2340);
  EXPECT_EQ(tall.top, 0);  // 1136 / 2340 is 0 in whole numbers
  EXPECT_EQ(tall.bottom, 0);

  // 1040 / 480 is over, and 1136 / 1040 is 1 in whole numbers, so the insets are scaled once: 132
  // * 1040 / 2436 is about 56.4 at the top and 102 * 1040 / 2436 about 43.5 at the bottom.
  Resize(480, 1040);
  AppScreen::CanvasInfo small = AppScreen::Canvas();
  EXPECT_NEAR(small.top, 132.0f * 1040 / 2436, 1e-3);
  EXPECT_NEAR(small.bottom, 102.0f * 1040 / 2436, 1e-3);
  EXPECT_EQ(small.left, 0);
  EXPECT_EQ(small.right, 0);

  Resize(400, 1000);  // 2.5, over; quotient 1136 / 1000 is 1
  EXPECT_NEAR(AppScreen::Canvas().top, 132.0f * 1000 / 2436, 1e-3);
  Resize(240, 520);  // quotient 2 doubles the insets
  EXPECT_NEAR(AppScreen::Canvas().bottom, 2 * 102.0f * 520 / 2436, 1e-3);

  Resize(1080, 1920);  // not over: no insets
  EXPECT_EQ(AppScreen::Canvas().top, 0);
  Resize(640, 0);  // a zero height never reaches the quotient
  EXPECT_EQ(AppScreen::Canvas().h, 0);
  EXPECT_EQ(AppScreen::Canvas().top, 0);
}

TEST_F(AppScreenSizes, TheStartUpRecordKeepsZeroInsetsAndItsSizeForTheRun) {
  Resize(480, 1040);
  // The component records 480 x 1040 as it is added; the resize after it must not change what
  // Canvas returns.
  e->CreateObject("Statics")->AddComponent<AppScreen>();
  Resize(1080, 2340);

  AppScreen::CanvasInfo canvas = AppScreen::Canvas();
  EXPECT_EQ(canvas.w, 480);
  EXPECT_EQ(canvas.h, 1040);
  // The same size gives a top inset of about 56 when no AppScreen exists, so the zero shows that
  // the record is used.
  EXPECT_EQ(canvas.top, 0);
  EXPECT_EQ(canvas.bottom, 0);
  EXPECT_TRUE(AppScreen::IsAspectOver());  // the live test still reads the screen now
}

}  // namespace
