/*
 * Formats an event for reading: integers stand bare, texts are quoted but not escaped.
 */
#include "Platform/Analytics/AnalyticsEvent.h"

namespace analytics {

std::string AnalyticsEvent::ToString() const {
  std::string text = name + " " + parameter + "=";
  if (const auto* number = std::get_if<int32_t>(&value)) return text + std::to_string(*number);
  return text + "\"" + std::get<std::string>(value) + "\"";
}

}  // namespace analytics
