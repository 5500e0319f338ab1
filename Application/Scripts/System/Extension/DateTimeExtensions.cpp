/*
 * Looks up the Japanese weekday name by c_encoding, which counts Sunday as 0, so Wednesday is 3
 * and gives "水".
 */
#include "Application/Scripts/System/Extension/DateTimeExtensions.h"

#include <array>

std::string_view DateTimeExtensions::ToWeek(std::chrono::weekday self) {
  static constexpr std::array<std::string_view, 7> names{"日", "月", "火", "水", "木", "金", "土"};
  // ok() keeps values above 6 from indexing past the table.
  return self.ok() ? names[self.c_encoding()] : std::string_view();
}
