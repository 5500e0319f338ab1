/*
 * Renders the stored events as text, one string per event, in recording order.
 */
#include "Platform/Analytics/AnalyticsRecorder.h"

namespace analytics {

std::vector<std::string> AnalyticsRecorder::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(events_.size());
  for (const auto& e : events_) lines.push_back(e.ToString());
  return lines;
}

}  // namespace analytics
