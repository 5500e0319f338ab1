/*
 * Both LogEvent overloads meet in Log, which copies the texts, stamps the time from the clock and
 * passes the event to the subclass's Record before returning. Dependency checks are answered
 * separately through the main-thread queue.
 */
#include "Platform/Analytics/AnalyticsService.h"

#include <string>
#include <utility>

namespace analytics {

AnalyticsService::AnalyticsService(engine::MainThreadQueue& mainLoop, Clock clock)
    : mainLoop_(mainLoop),
      clock_(clock ? std::move(clock) : Clock([] { return std::chrono::system_clock::now(); })) {}

void AnalyticsService::CheckAndFixDependencies(DependencyCheckDone done) {
  ++dependencyChecks_;
  // The status is captured now, so a later SetDependencyStatus doesn't alter a check already asked
  // for.
  mainLoop_.Post([status = dependencies_, done = std::move(done)] {
    if (done) done(status);
  });
}

void AnalyticsService::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
  Log(name, parameter, std::string(value));
}

void AnalyticsService::LogEvent(std::string_view name, std::string_view parameter, int32_t value) {
  Log(name, parameter, value);
}

void AnalyticsService::Log(std::string_view name, std::string_view parameter, AnalyticsEvent::Value value) {
  Record({std::string(name), std::string(parameter), std::move(value), clock_()});
}

}  // namespace analytics
