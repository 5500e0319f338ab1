/*
 * Drives one screen's lifecycle hooks and ties them to the visibility of its engine scene. The
 * scene stays hidden from onFrom until OnLoad has ended, and onUnLoad hides it again before the
 * screen's own teardown. Canvas and object lookups go by name through the engine on each call, so
 * nothing is cached, and a scene that is not loaded gives null.
 */
#include "Application/Scripts/System/App/AppScene/AppScene.h"

#include "Application/Scripts/System/Extension/ObjectTreeExtensions.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects/Scene.h"
#include "Platform/Engine/UI/GraphicRaycaster.h"

void AppScene::onFrom(const OptionalSceneArgs& args_) {
  OnFrom(args_);
  canvasActive(false);
}

void AppScene::onStart() { OnStart(); }

engine::Routine AppScene::onLoad(std::function<void()> onLoaded_) {
  co_await OnLoad();
  // The callback runs while the scene is still scaled to 0, and no frame passes between it and the
  // showing.
  if (onLoaded_) onLoaded_();
  canvasActive(true);
}

engine::Routine AppScene::onUnLoad() {
  canvasActive(false);
  co_await OnUnLoad();
}

void AppScene::OnFrom(const OptionalSceneArgs&) {}

engine::Routine AppScene::OnUnLoad() { co_await engine::NextFrame{}; }

std::string AppScene::getCanvasName(Layer layer_) {
  switch (layer_) {
    case Layer::BG: return "BGCanvas";
    case Layer::Main: return "MainCanvas";
    case Layer::UI: return "UICanvas";
    case Layer::System: return "SystemCanvas";
  }
  return "";
}

engine::Object* AppScene::GetCanvas(Layer layer_, AppSceneType::SceneType sceneType_) const {
  return getObject(getCanvasName(layer_), sceneType_);
}

void AppScene::Collision(Layer layer_, bool enable_) {
  engine::Object* canvas = GetCanvas(layer_);
  if (!canvas) return;
  if (auto* raycaster = canvas->GetComponent<engine::GraphicRaycaster>()) raycaster->SetEnabled(enable_);
}

void AppScene::canvasActive(bool active_) {
  engine::Object* bg = GetCanvas(Layer::BG);
  if (!bg) return;
  const float s = active_ ? 1.0f : 0.0f;
  // Scaling keeps the canvas active, which GetCanvas needs: its search skips inactive objects, so
  // a deactivated BG canvas could not be found again to be shown.
  ObjectTreeExtensions::GetRootObject(bg)->SetLocalScale({s, s, s});
}

std::string_view AppScene::sceneName(AppSceneType::SceneType sceneType_) const {
  // A root whose Type is Title therefore searches the "Title" scene when given None.
  return AppSceneType::Name(sceneType_ == AppSceneType::SceneType::None ? Type : sceneType_);
}

engine::Object* AppScene::getObject(std::string_view name_, AppSceneType::SceneType sceneType_) const {
  engine::Scene* scene = GetEngine().GetScene(sceneName(sceneType_));
  if (!scene) return nullptr;
  for (engine::Object* root : scene->RootObjects()) {
    if (engine::Object* hit = ObjectTreeExtensions::GetChildObject(root, name_, false)) return hit;
  }
  return nullptr;
}

engine::Object* AppScene::getObject(std::string_view name_, std::string_view parentName_,
                                    AppSceneType::SceneType sceneType_) const {
  engine::Object* root = getRootObj(parentName_, sceneType_);
  return root ? ObjectTreeExtensions::GetChildObject(root, name_, true) : nullptr;
}

engine::Object* AppScene::getRootObj(std::string_view name_, AppSceneType::SceneType sceneType_) const {
  engine::Scene* scene = GetEngine().GetScene(sceneName(sceneType_));
  return scene ? scene->FindRoot(name_) : nullptr;
}
