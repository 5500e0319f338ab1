/*
 * Replaces one screen with another through a chain of callbacks and routines spread over frames.
 * Next records the pair of rows and starts the way out; its callback starts sceneChange, which
 * loads, unloads and finally hands startApp to the way in. m_changing guards the whole chain and
 * also reports failure: abandon clears it, and sceneChange stops when it finds it false. Add and
 * Remove share the loading and unloading steps but leave m_prevScene, m_nextScene and m_changing
 * alone.
 */
#include "Application/Scripts/System/App/AppSceneManager.h"

#include "Application/Scripts/System/App/AppScene/AppScene.h"
#include "Application/Scripts/System/App/IAppSceneCommon.h"
#include "Application/Scripts/System/App/IPrefabLoader.h"
#include "Application/Scripts/System/Registered.h"
#include "Platform/Engine/Content/ContentStore.h"
#include "Platform/Engine/Content/Template.h"
#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Objects/ComponentRegistry.h"

using SceneType = AppSceneType::SceneType;

void AppSceneManager::OnAwake() {
  m_appFade = Owner().AddComponent<AppFadeManager>();
  // Boot counts as the screen shown at first, so the first Next has a previous row; sceneChange
  // reads that row without a null check.
  m_nextScene = getScene(SceneType::Boot);
  m_display = AppDisplay();
}

std::shared_ptr<SceneMove> AppSceneManager::getScene(SceneType type_) const {
  const auto& table = AppSceneType::SceneDic();
  auto it = table.find(type_);
  return it == table.end() ? nullptr : it->second;
}

void AppSceneManager::Next(SceneType type_, OptionalSceneArgs args_) {
  auto row = getScene(type_);
  if (!row) return;
  if (m_changing) {
    engine::Log::Warning("screen change to " + std::string(AppSceneType::Name(type_)) + " ignored: another change is running");
    return;
  }
  m_changing = true;
  collisionAll(false);
  row->args = std::move(args_);
  // With Title shown, Next(InGame) makes Title the previous row and InGame the next one. The
  // arguments wait in the row until loadApp calls onFrom.
  m_prevScene = m_nextScene;
  m_nextScene = row;
  prefetch(*row);
  fadeOut([this] { next(); });
}

void AppSceneManager::prefetch(const SceneMove& row_) {
  if (IPrefabLoader* loader = Registered<IPrefabLoader>::Get()) {
    for (std::string_view prefab : row_.prefabs) {
      if (auto layout = loader->Prefab(prefab)) GetEngine().Content().PrefetchPictures(*layout);
    }
  }
  if (row_.prefetchMore) row_.prefetchMore();
}

void AppSceneManager::Add(SceneType type_, std::function<void()> action_) {
  auto row = getScene(type_);
  // SceneType::None has no row, so Add(None, f) runs f at once within this call and starts no
  // routine.
  if (!row) {
    if (action_) action_();
    return;
  }
  StartRoutine(sceneAdd(row, std::move(action_)));
}

void AppSceneManager::Remove(SceneType type_, std::function<void()> action_) {
  auto row = getScene(type_);
  if (!row) {
    if (action_) action_();
    return;
  }
  StartRoutine(sceneRemove(row, std::move(action_)));
}

void AppSceneManager::fadeOut(std::function<void()> next_) {
  const std::string target(AppSceneType::Name(m_nextScene->sceneType));
  // The row being left looks up its fade by the target's name; without an entry the change goes on
  // at once, in the same call.
  if (m_prevScene && m_prevScene->to && m_appFade) {
    if (auto it = m_prevScene->to->find(target); it != m_prevScene->to->end()) {
      m_appFade->SetFade(it->second).Out(std::move(next_));
      return;
    }
  }
  next_();
}

void AppSceneManager::fadeIn(std::function<void()> start_) {
  const std::string previous(m_prevScene ? AppSceneType::Name(m_prevScene->sceneType) : "");
  if (m_nextScene->from && m_appFade) {
    if (auto it = m_nextScene->from->find(previous); it != m_nextScene->from->end()) {
      m_appFade->SetFade(it->second).In(std::move(start_));
      return;
    }
  }
  // No entry for the previous screen: a fade left over from the way out is disabled instead of
  // being played back in.
  if (m_appFade) m_appFade->Disable();
  start_();
}

void AppSceneManager::next() { StartRoutine(sceneChange()); }

engine::Routine AppSceneManager::sceneChange() {
  auto prev = m_prevScene;
  auto cur = m_nextScene;
  // Between different screens the target is loaded first, so a failed load leaves the previous
  // screen's root and scene in place.
  if (AppSceneType::Name(prev->sceneType) != AppSceneType::Name(cur->sceneType)) {
    loadingPlay();
    co_await loadTarget(cur);
    if (!m_changing) co_return;
    co_await unloadApp(prev);
    co_await unloadScene(prev);
  } else {
    // Reloading a screen, such as InGame to InGame, uses one row for both sides. Its old root has
    // to go first, because loadApp would overwrite the row's only reference to it.
    co_await unloadApp(prev);
    loadingPlay();
    co_await unloadScene(prev);
    co_await loadTarget(cur);
    if (!m_changing) co_return;
  }
  co_await engine::NextFrame{};
  std::function<void()> start = [this] { startApp(); };
  fadeIn(start);
}

engine::Routine AppSceneManager::loadTarget(std::shared_ptr<SceneMove> row_) {
  co_await loadScene();
  if (!m_async.Succeeded()) {
    abandon(m_async.Error());
    co_return;
  }
  std::function<void()> stop = [this] { loadingStop(); };
  co_await loadApp(row_, stop);
  // Covers every way loadApp can end without a root, including a root destroyed while its onLoad
  // ran.
  if (!row_->appScene) abandon(m_noRoot);
}

engine::Routine AppSceneManager::loadScene() {
  m_async = GetEngine().LoadSceneAsync(AppSceneType::Name(m_nextScene->sceneType));
  co_await waitAsync(m_async);
}

engine::Routine AppSceneManager::loadApp(std::shared_ptr<SceneMove> row_, std::function<void()> onLoaded_) {
  if (!row_) row_ = m_nextScene;
  const std::string name(AppSceneType::Name(row_->sceneType));
  const std::string rootClass = "AppScene" + name;
  // Why the row is left without a root; the caller reports it once, with what it means.
  m_noRoot = "its root went away while it loaded";
  // For Title the class is AppSceneTitle. It is looked up before an object is created, so an
  // unknown class leaves nothing to remove.
  if (!GetEngine().Components().Find(rootClass)) {
    m_noRoot = "no root class " + rootClass;
    co_return;
  }
  engine::Object* object = GetEngine().CreateObject(name, &Owner());
  engine::Component* added = object->AddComponent(rootClass);
  auto* attached = dynamic_cast<AppScene*>(added);
  // A null from AddComponent ends here too, since casting null gives null.
  if (!attached) {
    GetEngine().DestroyImmediate(object);
    m_noRoot = rootClass + " is not a scene root";
    co_return;
  }
  engine::Ref<AppScene> root = attached;
  // onFrom works on the row's live root, so the row must refer to it before that call.
  row_->appScene = root;
  root->Type = row_->sceneType;
  row_->onFrom();
  co_await engine::NextFrame{};
  // The root may be destroyed during a wait, so the reference is tested again after each one
  // before it is used.
  if (!root) co_return;
  m_display.AdjustCanvas(root.Get());
  engine::RoutineRef loading = root->StartRoutine(root->onLoad(std::move(onLoaded_)));
  co_await loading;
  if (!root) co_return;
  m_display.AdjustAnchor(root.Get());
  if (engine::Scene* scene = GetEngine().GetScene(name)) GetEngine().SetActiveScene(scene);
}

engine::Routine AppSceneManager::unloadApp(std::shared_ptr<SceneMove> row_) {
  if (!row_) row_ = m_prevScene;
  if (!row_ || !row_->appScene) co_return;
  // A reference of its own tells after the wait whether the root still exists; the row is cleared
  // either way.
  engine::Ref<AppScene> root = row_->appScene;
  engine::RoutineRef unloading = root->StartRoutine(root->onUnLoad());
  co_await unloading;
  if (root) GetEngine().DestroyImmediate(&root->Owner());
  row_->appScene = nullptr;
}

engine::Routine AppSceneManager::unloadScene(std::shared_ptr<SceneMove> row_) {
  if (!row_) row_ = m_prevScene;
  if (!row_) co_return;
  co_await waitAsync(GetEngine().UnloadSceneAsync(AppSceneType::Name(row_->sceneType)));
  // The release waits for the unload to finish, so that assets held only by this scene can count
  // as unused.
  co_await waitAsync(GetEngine().ReleaseUnusedAssets());
  GetEngine().GetDevice().Collect();
}

engine::Routine AppSceneManager::waitAsync(engine::AsyncOperation operation_) {
  while (!operation_.IsDone()) co_await engine::NextFrame{};
}

engine::Routine AppSceneManager::sceneAdd(std::shared_ptr<SceneMove> row_, std::function<void()> action_) {
  const std::string name(AppSceneType::Name(row_->sceneType));
  m_async = GetEngine().LoadSceneAsync(name);
  co_await waitAsync(m_async);
  // The added scene is one every screen relies on: without it the run goes no further.
  if (!m_async.Succeeded()) {
    const auto file = GetEngine().Content().Root() / "Scene" / (name + ".json");
    engine::Log::Error("cannot start: the " + name + " scene did not load from " + file.string() +
                       " (missing or damaged: the installation is broken)");
    co_return;
  }
  // An added scene puts up no loading overlay, so its root gets an empty callback.
  co_await loadApp(row_, nullptr);
  AppScene* root = row_->appScene.Get();
  if (!root) {
    engine::Log::Error("cannot start: the " + name + " scene has no root (" + m_noRoot + ")");
    co_return;
  }
  root->OnStart();
  if (action_) action_();
}

engine::Routine AppSceneManager::sceneRemove(std::shared_ptr<SceneMove> row_, std::function<void()> action_) {
  co_await unloadApp(row_);
  co_await unloadScene(row_);
  if (action_) action_();
}

void AppSceneManager::loadingPlay() {
  if (!m_nextScene->isLoading) return;
  if (auto* common = Registered<IAppSceneCommon>::Get(); common && common->Loading()) common->Loading()->Play();
}

void AppSceneManager::loadingStop() {
  if (!m_nextScene->isLoading) return;
  if (auto* common = Registered<IAppSceneCommon>::Get(); common && common->Loading()) common->Loading()->Stop();
}

void AppSceneManager::startApp() {
  collisionAll(true);
  // Cleared before OnStart, so a root that calls Next while starting is not turned away as a
  // second change.
  m_changing = false;
  if (AppScene* root = m_nextScene->appScene.Get()) root->OnStart();
}

void AppSceneManager::abandon(const std::string& reason_) {
  const std::string target(AppSceneType::Name(m_nextScene->sceneType));
  // Must come before m_nextScene is put back, because loadingStop reads the target's isLoading
  // from it.
  loadingStop();
  // Only a scene that did load but got no root is unloaded here.
  if (m_async.Succeeded() && !m_nextScene->appScene) GetEngine().UnloadSceneAsync(target);
  // The next change then leaves from the screen that was shown before, not from the failed target.
  m_nextScene = m_prevScene;
  collisionAll(true);
  m_changing = false;
  engine::Log::Error("screen change to " + target + " abandoned: " + reason_);
}

void AppSceneManager::collisionAll(bool enable_) {
  // Without a registered common root this does nothing, so a change can also run before one
  // exists.
  if (auto* common = Registered<IAppSceneCommon>::Get()) common->CollisionAll(enable_);
}
