#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Application/Scripts/System/App/AppScene/IAppScene.h"
#include "Application/Scripts/System/App/AppSceneType.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Object.h"

// The root of one screen: it lives on an object under "Statics", outside its engine scene,
// shows and hides that whole scene and finds its canvases and objects by name.
class AppScene : public engine::Component, public IAppScene {
 public:
  enum class Layer : int32_t { BG = 0, Main = 1, UI = 2, System = 3 };

  AppSceneType::SceneType Type = AppSceneType::SceneType::None;

  void onFrom(const OptionalSceneArgs& args_) override;
  void onStart() override;
  // Runs OnLoad as this root's routine to its end, then onLoaded_, then shows the scene.
  engine::Routine onLoad(std::function<void()> onLoaded_) override;
  // Hides the scene, then runs OnUnLoad to its end.
  engine::Routine onUnLoad() override;

  virtual std::string_view Tag() const = 0;
  virtual void OnFrom(const OptionalSceneArgs& args_);
  virtual engine::Routine OnUnLoad();
  virtual engine::Routine OnLoad() = 0;
  virtual void OnStart() = 0;

  // The layer's canvas object in the scene of sceneType_ (None: this root's own scene).
  engine::Object* GetCanvas(Layer layer_, AppSceneType::SceneType sceneType_ = AppSceneType::SceneType::None) const;
  // Switches the hit testing of one canvas of this root's scene.
  void Collision(Layer layer_, bool enable_);
  static std::string getCanvasName(Layer layer_);

 protected:
  friend class SceneMove;

  // Scales the topmost ancestor of the BG canvas to 1 or 0; nothing is deactivated.
  void canvasActive(bool active_);
  // The first active object with the name over the scene's roots in order, depth first.
  engine::Object* getObject(std::string_view name_, AppSceneType::SceneType sceneType_) const;
  // The first object with the name, hidden ones included, under the named root object.
  engine::Object* getObject(std::string_view name_, std::string_view parentName_, AppSceneType::SceneType sceneType_) const;
  engine::Object* getRootObj(std::string_view name_, AppSceneType::SceneType sceneType_) const;

 private:
  std::string_view sceneName(AppSceneType::SceneType sceneType_) const;
};
