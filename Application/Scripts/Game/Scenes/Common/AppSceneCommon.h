#pragma once

#include "Application/Scripts/Game/Scenes/Common/CommonLoading.h"
#include "Application/Scripts/Game/Scenes/Common/CommonMain.h"
#include "Application/Scripts/System/App/AppScene/AppSceneSingleton.h"
#include "Application/Scripts/System/App/IAppSceneCommon.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/UI/EventSystem.h"

// The always-loaded scene's root: the shared header, the two loading overlays, the mask and
// the background, and the one switch for all UI input. It is the framework's IAppSceneCommon.
class AppSceneCommon : public AppSceneSingleton<AppSceneCommon>, public IAppSceneCommon {
  ENGINE_COMPONENT(AppSceneCommon)

 public:
  CommonMain* Main() const { return m_main.Get(); }
  CommonLoading* Loading() const override { return m_loading.Get(); }
  CommonLoading* LoadingAds() const override { return m_loadingAds.Get(); }
  engine::Object* SystemCanvas() const override { return GetCanvas(Layer::System); }

  // Shows or hides the object of the UI event dispatch: while it is hidden nothing reacts.
  void CollisionAll(bool flag_) override;

  std::string_view Tag() const override { return "AppSceneCommon"; }
  engine::Routine OnLoad() override;
  void OnStart() override {}

 protected:
  void OnAwake() override;

 private:
  engine::Ref<CommonMain> m_main;
  engine::Ref<CommonLoading> m_loading;
  engine::Ref<CommonLoading> m_loadingAds;
  engine::Ref<engine::EventSystem> m_uiEvent;
};
