#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string_view>

#include "Platform/Analytics/AnalyticsEvent.h"
#include "Platform/Engine/MainThreadQueue.h"

namespace analytics {

// The event-analytics service the game logs to, on the main loop. Where the events go is the
// subclass's: AnalyticsRecorder keeps them in memory, JsonLinesAnalytics appends them to a file.
// The game never learns whether an event arrived. The queue must outlive the service.
class AnalyticsService {
 public:
  enum class DependencyStatus { Available, Unavailable };
  using DependencyCheckDone = std::function<void(DependencyStatus)>;
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  // No clock: the system's.
  explicit AnalyticsService(engine::MainThreadQueue& mainLoop, Clock clock = {});
  virtual ~AnalyticsService() = default;
  AnalyticsService(const AnalyticsService&) = delete;
  AnalyticsService& operator=(const AnalyticsService&) = delete;

  // Answers on the main loop, in the next frame. Events need not wait for it.
  void CheckAndFixDependencies(DependencyCheckDone done);
  void LogEvent(std::string_view name, std::string_view parameter, std::string_view value);
  void LogEvent(std::string_view name, std::string_view parameter, int32_t value);

  // What the next dependency checks answer; for tests.
  void SetDependencyStatus(DependencyStatus status) { dependencies_ = status; }
  int DependencyChecks() const { return dependencyChecks_; }

 protected:
  virtual void Record(const AnalyticsEvent& event) = 0;

 private:
  void Log(std::string_view name, std::string_view parameter, AnalyticsEvent::Value value);

  engine::MainThreadQueue& mainLoop_;
  Clock clock_;
  DependencyStatus dependencies_ = DependencyStatus::Available;
  int dependencyChecks_ = 0;
};

}  // namespace analytics
