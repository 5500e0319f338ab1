/*
 * Declares a scene root that leaves the screen's work to a manager component, added to its own
 * object during loading.
 */
#pragma once

#include <string_view>

#include "Application/Scripts/Game/Scenes/HowToPlay/HowToPlayManager.h"
#include "Application/Scripts/System/App/AppScene/AppSceneSingleton.h"
#include "Platform/Engine/Objects/Ref.h"

// The how-to-play screen's root; the title's arguments are not read.
class AppSceneHowToPlay : public AppSceneSingleton<AppSceneHowToPlay> {
  ENGINE_COMPONENT(AppSceneHowToPlay)

 public:
  // None until OnLoad has added the manager.
  Scripts::Game::Scenes::HowToPlay::HowToPlayManager* Manager() const { return m_manager.Get(); }

  std::string_view Tag() const override { return "AppSceneHowToPlay"; }
  engine::Routine OnLoad() override;
  void OnStart() override;

 private:
  // A handle only; the manager belongs to the scene's object as a component.
  engine::Ref<Scripts::Game::Scenes::HowToPlay::HowToPlayManager> m_manager;
};
