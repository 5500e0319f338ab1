#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Application/Scripts/System/App/AppDisplay.h"
#include "Application/Scripts/System/App/AppFadeManager.h"
#include "Application/Scripts/System/App/AppSceneType.h"
#include "Application/Scripts/System/App/SceneArgs.h"
#include "Application/Scripts/System/App/SceneMove.h"
#include "Application/Scripts/System/MonoSingleton.h"
#include "Platform/Engine/Objects/AsyncOperation.h"
#include "Platform/Engine/Objects/Routine.h"

// Performs every screen change: input off, the target's engine scene loaded beside the others,
// its root attached and driven through its hooks behind the loading overlay, the previous
// screen removed and its scene unloaded with an asset release and a collection, then input
// back on and the new screen started. Lives on the persistent "Statics" object.
class AppSceneManager : public MonoSingleton<AppSceneManager> {
  ENGINE_COMPONENT(AppSceneManager)

 public:
  using SceneMove = ::SceneMove;

  // Changes to the screen; returns at once, the change runs over the following frames.
  // A type without a row does nothing; a call while a change runs is ignored (and logged).
  void Next(AppSceneType::SceneType type_, OptionalSceneArgs args_ = std::nullopt);
  // Loads the scene beside the current screen, attaches and starts its root, then runs action_.
  // When the scene or its root is missing, one error says so and action_ never runs.
  void Add(AppSceneType::SceneType type_, std::function<void()> action_);
  // Removes the scene's root, unloads the scene, then runs action_.
  void Remove(AppSceneType::SceneType type_, std::function<void()> action_);

  bool IsChanging() const { return m_changing; }
  SceneMove* NextScene() const { return m_nextScene.get(); }
  SceneMove* PrevScene() const { return m_prevScene.get(); }

 protected:
  void OnAwake() override;

 private:
  std::shared_ptr<SceneMove> getScene(AppSceneType::SceneType type_) const;
  // Starts decoding the pictures of the screen's templates while the change waits its frames.
  void prefetch(const SceneMove& row_);
  void fadeOut(std::function<void()> next_);
  void fadeIn(std::function<void()> start_);
  void next();
  engine::Routine sceneChange();
  // Loads the current row's scene; m_async tells whether it loaded.
  engine::Routine loadScene();
  // The target's scene and root, shown; a failure abandons the change (m_changing false).
  engine::Routine loadTarget(std::shared_ptr<SceneMove> row_);
  // Leaves the row without a root, and m_noRoot saying why, when its class cannot be attached.
  engine::Routine loadApp(std::shared_ptr<SceneMove> row_, std::function<void()> onLoaded_);
  engine::Routine unloadApp(std::shared_ptr<SceneMove> row_);
  engine::Routine unloadScene(std::shared_ptr<SceneMove> row_);
  engine::Routine waitAsync(engine::AsyncOperation operation_);
  engine::Routine sceneAdd(std::shared_ptr<SceneMove> row_, std::function<void()> action_);
  engine::Routine sceneRemove(std::shared_ptr<SceneMove> row_, std::function<void()> action_);
  void loadingPlay();
  void loadingStop();
  void startApp();
  // The change could not go on: back to the screen that was shown, input on.
  void abandon(const std::string& reason_);
  static void collisionAll(bool enable_);

  std::shared_ptr<SceneMove> m_nextScene;
  std::shared_ptr<SceneMove> m_prevScene;
  engine::Ref<AppFadeManager> m_appFade;
  engine::AsyncOperation m_async;
  std::string m_noRoot;  // why the last loadApp left its row without a root
  AppDisplay m_display;
  bool m_changing = false;
};
