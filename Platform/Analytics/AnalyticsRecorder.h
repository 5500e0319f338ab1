#pragma once

#include <string>
#include <vector>

#include "Platform/Analytics/AnalyticsService.h"

namespace analytics {

// Keeps every event in memory, in order; what tests read.
class AnalyticsRecorder : public AnalyticsService {
 public:
  using AnalyticsService::AnalyticsService;

  const std::vector<AnalyticsEvent>& Events() const { return events_; }
  // Each event as AnalyticsEvent::ToString gives it.
  std::vector<std::string> Lines() const;
  void Clear() { events_.clear(); }

 protected:
  void Record(const AnalyticsEvent& event) override { events_.push_back(event); }

 private:
  std::vector<AnalyticsEvent> events_;
};

}  // namespace analytics
