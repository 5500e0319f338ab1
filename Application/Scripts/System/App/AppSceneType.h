#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

class SceneMove;

// The screens the scene manager can load; each name is also its engine scene's name and,
// after "AppScene", its root class's name.
class AppSceneType {
 public:
  enum class SceneType : int32_t { None = 0, Boot = 1, Common = 2, Title = 3, HowToPlay = 4, Setting = 5, InGame = 6 };

  // One row per screen for the whole run (per engine), built on first use.
  static const std::map<SceneType, std::shared_ptr<SceneMove>>& SceneDic();
  static std::string_view Name(SceneType type);
  // What the screen's pictures are decoded from while a change to it runs its first frames: its
  // templates (paths below the template folder) and what more its code loads. The game names
  // them at start-up; a type without a row takes nothing.
  static void SetPrefetch(SceneType type_, std::vector<std::string_view> prefabs_, std::function<void()> more_ = {});
};
