/*
 * Checks the weekday labels for calendar dates, for a plain weekday and for an invalid one.
 */
#include "Application/Scripts/System/Extension/DateTimeExtensions.h"

#include <gtest/gtest.h>

namespace {

TEST(DateTimeExtensionsTest, WeekdaysInJapanese) {
  using namespace std::chrono;
  EXPECT_EQ(DateTimeExtensions::ToWeek(sys_days{2024y / January / 7}), "日");
  EXPECT_EQ(DateTimeExtensions::ToWeek(sys_days{2024y / January / 8}), "月");
  EXPECT_EQ(DateTimeExtensions::ToWeek(sys_days{2024y / January / 13}), "土");
  EXPECT_EQ(DateTimeExtensions::ToWeek(Wednesday), "水");
  // Only 7 wraps to Sunday in weekday; 9 stays invalid and gives no label.
  EXPECT_EQ(DateTimeExtensions::ToWeek(weekday{9}), "");
}

}  // namespace
