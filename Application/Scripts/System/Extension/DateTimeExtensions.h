#pragma once

#include <chrono>
#include <string_view>

// Japanese weekday names.
class DateTimeExtensions {
 public:
  // "日" for Sunday to "土" for Saturday; "" for a value that is no weekday.
  static std::string_view ToWeek(std::chrono::weekday self);
  static std::string_view ToWeek(std::chrono::sys_days self) { return ToWeek(std::chrono::weekday(self)); }
};
