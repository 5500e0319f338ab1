/*
 * Checks the factor that fits a label to its box: box width divided by preferred width, held
 * between two bounds that act as 0 and 1 when not given.
 */
#include "Application/Scripts/System/UI/TextFit.h"

#include <gtest/gtest.h>

namespace {

TEST(TextFitTest, LabelsOnlyEverShrinkToTheirBox) {
  struct Case {
    const char* name;
    float width;
    float preferred;
    float expected;
  };
  const Case cases[] = {
      {"narrower than its box", 200, 120, 1.0f},
      {"exactly its box", 200, 200, 1.0f},
      {"twice as wide", 100, 200, 0.5f},
      {"wider", 300, 400, 0.75f},
      {"empty text, positive width", 200, 0, 1.0f},
      {"empty text, zero width", 0, 0, 1.0f},
      {"empty text, negative width", -40, 0, 0.0f},
      {"text on zero width", 0, 80, 0.0f},
      {"text on negative width", -40, 80, 0.0f},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(TextFit::Scale(c.width, c.preferred), c.expected) << c.name;
}

TEST(TextFitTest, BoundsAreApplied) {
  // 100 / 400 = 0.25 is raised to 0.5, and 400 / 100 = 4 is cut to 2.
  EXPECT_FLOAT_EQ(TextFit::Scale(100, 400, 0.5f, 1.0f), 0.5f);
  EXPECT_FLOAT_EQ(TextFit::Scale(400, 100, 0.0f, 2.0f), 2.0f);
  // 0 / 0 has no ratio, so the upper bound is the result.
  EXPECT_FLOAT_EQ(TextFit::Scale(0, 0, 0.25f, 0.75f), 0.75f);
}

}  // namespace
