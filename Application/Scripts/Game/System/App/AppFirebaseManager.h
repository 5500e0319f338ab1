#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Application/Scripts/Game/System/App/AppConst/AppConst.h"
#include "Application/Scripts/System/MonoSingleton.h"

namespace analytics {
class AnalyticsService;
}

// The game's gateway to the event-analytics service: one operation per game event, each
// sending one event with one named parameter. The service is the one the engine was given;
// without one, events go as JSON lines to a file in the data folder.
class AppFirebaseManager : public MonoSingleton<AppFirebaseManager> {
  ENGINE_COMPONENT(AppFirebaseManager)

 public:
  void AnalyticsLogEvent(std::string_view name, std::string_view parameter, std::string_view value);
  void AnalyticsLogEvent(std::string_view name, std::string_view parameter, int32_t value);

  // Character labels are the Japanese names, whatever the device language.
  void LogEventOpenOjisan(std::string_view label);
  void LogEventStartUseOjisan(std::string_view label);
  void LogEventReplayUseOjisan(std::string_view label);
  void LogEventStartSelectGrid(int32_t gridSize);
  void LogEventReplaySelectGrid(int32_t gridSize);
  void LogEventGameStartType(std::string_view label);
  void LogEventGameRePlayType(std::string_view label);
  void LogEventEntryObasan(std::string_view label);
  void LogEventUserButton(AppConst::UserButton value);
  void LogEventUserOjisan(std::string_view label);
  void LogEventUserAngryCount(int32_t angryCount);

  // Held for the events' callers; nothing reads or writes them.
  bool IsParam() const { return m_isParam; }
  void SetIsParam(bool value) { m_isParam = value; }
  int32_t SceneId() const { return m_sceneId; }
  void SetSceneId(int32_t value) { m_sceneId = value; }
  std::string Param;

 protected:
  void OnAwake() override;

 private:
  analytics::AnalyticsService* Service();

  bool m_isParam = false;
  int32_t m_sceneId = 0;
};
