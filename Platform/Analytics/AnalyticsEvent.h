#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <variant>

namespace analytics {

// One logged event: a name and one named parameter whose value is a text or an integer.
struct AnalyticsEvent {
  using Value = std::variant<std::string, int32_t>;

  std::string name;
  std::string parameter;
  Value value;
  std::chrono::system_clock::time_point time;

  // `game angry_count=1`, `user_button push_count="START"`.
  std::string ToString() const;
};

}  // namespace analytics
