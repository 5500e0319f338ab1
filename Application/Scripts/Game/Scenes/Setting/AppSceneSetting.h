/*
 * Declares the collection screen's scene, a thin shell that creates a SettingManager while loading
 * and forwards start and unload to it. The manager is kept by Ref and tested before those calls.
 */
#pragma once

#include <string_view>

#include "Application/Scripts/Game/Scenes/Setting/SettingManager.h"
#include "Application/Scripts/System/App/AppScene/AppSceneSingleton.h"
#include "Platform/Engine/Objects/Ref.h"

// The collection screen's root; the title's arguments are not read.
class AppSceneSetting : public AppSceneSingleton<AppSceneSetting> {
  ENGINE_COMPONENT(AppSceneSetting)

 public:
  // None before OnLoad has added the manager, so callers need to test the result.
  Scripts::Game::Scenes::Setting::SettingManager* Manager() const { return m_manager.Get(); }

  std::string_view Tag() const override { return "AppSceneSetting"; }
  void OnFrom(const OptionalSceneArgs&) override {}
  engine::Routine OnUnLoad() override;
  engine::Routine OnLoad() override;
  void OnStart() override;

 private:
  engine::Ref<Scripts::Game::Scenes::Setting::SettingManager> m_manager;
};
