#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Application/Scripts/System/App/AppFadeManager.h"
#include "Application/Scripts/System/App/AppSceneType.h"
#include "Application/Scripts/System/App/SceneArgs.h"
#include "Platform/Engine/Objects/Ref.h"

class AppScene;

// One row of the scene table: how a screen is entered and left, and its live root and
// arguments while it is loaded. Reached as AppSceneManager::SceneMove.
class SceneMove {
 public:
  using FadeMap = std::map<std::string, AppFadeManager::FadeType>;

  AppSceneType::SceneType sceneType = AppSceneType::SceneType::None;
  std::optional<FadeMap> from;  // fade when entered from the named screen
  std::optional<FadeMap> to;    // fade when left for the named screen
  engine::Ref<AppScene> appScene;
  OptionalSceneArgs args;
  bool isLoading = false;
  // The templates (under Prefab/) the screen builds as it loads: their pictures are decoded
  // on worker threads while the change runs its first frames.
  std::vector<std::string_view> prefabs;
  // Starts decoding the pictures the screen's code loads as it builds, beside its templates'.
  std::function<void()> prefetchMore;

  // Hands the live root its arguments, then hides its scene; nothing without a live root.
  void onFrom();
};
