/*
 * Sends game events to the analytics service held in the engine's singleton registry. OnAwake
 * makes sure the registry has a service, and the named operations then pass fixed event and
 * parameter names through the two AnalyticsLogEvent overloads. Each send looks the service up
 * anew, so this class keeps no pointer to it.
 */
#include "Application/Scripts/Game/System/App/AppFirebaseManager.h"

#include <memory>
#include <string>

#include "Platform/Analytics/AnalyticsService.h"
#include "Platform/Analytics/JsonLinesAnalytics.h"
#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/Log.h"

namespace {

constexpr std::string_view kUserProgress = "user_progress";

// Writes the side twice, so 4 becomes "4 x 4".
std::string GridLabel(int32_t gridSize) {
  const std::string side = std::to_string(gridSize);
  return side + " x " + side;
}

}  // namespace

void AppFirebaseManager::OnAwake() {
  engine::SingletonRegistry& shared = GetEngine().Singletons();
  // A service registered before this point is kept; the file-backed one is created only when the
  // lookup finds none.
  if (!shared.Find<analytics::AnalyticsService>()) {
    const auto file = analytics::JsonLinesAnalytics::DefaultFile(GetEngine().GetDevice().PersistentDataPath());
    shared.Provide<analytics::AnalyticsService>(
        std::make_shared<analytics::JsonLinesAnalytics>(GetEngine().MainThread(), file));
  }
  // The answer changes nothing in the game; it is only noted when the service is unusable.
  Service()->CheckAndFixDependencies([](analytics::AnalyticsService::DependencyStatus status) {
    if (status != analytics::AnalyticsService::DependencyStatus::Available) {
      engine::Log::Warning("AppFirebaseManager: the analytics service reports missing dependencies");
    }
  });
}

// Null when the registry holds no service, so callers test the result before using it.
analytics::AnalyticsService* AppFirebaseManager::Service() {
  return GetEngine().Singletons().Find<analytics::AnalyticsService>();
}

void AppFirebaseManager::AnalyticsLogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
  // Without a service the event is dropped silently, so game code can log without checking first.
  if (auto* service = Service()) service->LogEvent(name, parameter, value);
}

// Passes the value on as an integer, where the other overload passes text; the argument's type
// alone picks between them.
void AppFirebaseManager::AnalyticsLogEvent(std::string_view name, std::string_view parameter, int32_t value) {
  if (auto* service = Service()) service->LogEvent(name, parameter, value);
}

void AppFirebaseManager::LogEventOpenOjisan(std::string_view label) {
  AnalyticsLogEvent(kUserProgress, "open_ojisan", label);
}

void AppFirebaseManager::LogEventStartUseOjisan(std::string_view label) {
  AnalyticsLogEvent(kUserProgress, "start_use_ojisan", label);
}

void AppFirebaseManager::LogEventReplayUseOjisan(std::string_view label) {
  AnalyticsLogEvent(kUserProgress, "replay_use_ojisan", label);
}

void AppFirebaseManager::LogEventStartSelectGrid(int32_t gridSize) {
  // The label is a temporary string passed as a view. It lives until this call returns, so a
  // service that holds the value longer must copy it.
  AnalyticsLogEvent(kUserProgress, "start_grid_size", GridLabel(gridSize));
}

void AppFirebaseManager::LogEventReplaySelectGrid(int32_t gridSize) {
  AnalyticsLogEvent(kUserProgress, "replay_grid_size", GridLabel(gridSize));
}

void AppFirebaseManager::LogEventGameStartType(std::string_view label) {
  AnalyticsLogEvent(kUserProgress, "start_type", label);
}

void AppFirebaseManager::LogEventGameRePlayType(std::string_view label) {
  AnalyticsLogEvent(kUserProgress, "replay_type", label);
}

void AppFirebaseManager::LogEventEntryObasan(std::string_view label) {
  AnalyticsLogEvent(kUserProgress, "entry_obasan", label);
}

void AppFirebaseManager::LogEventUserButton(AppConst::UserButton value) {
  // The button's name is the value and the parameter stays fixed: HOW_TO is sent as "user_button",
  // "push_count", "HOW_TO".
  AnalyticsLogEvent("user_button", "push_count", AppConst::ToString(value));
}

void AppFirebaseManager::LogEventUserOjisan(std::string_view label) { AnalyticsLogEvent("ojisan", "using", label); }

void AppFirebaseManager::LogEventUserAngryCount(int32_t angryCount) {
  // The int32_t argument selects the integer overload, so the count is not turned into text here.
  AnalyticsLogEvent("game", "angry_count", angryCount);
}
