#pragma once

#include <string_view>

#include "Application/Scripts/Game/Scenes/InGame/InGameManager.h"
#include "Application/Scripts/System/App/AppScene/AppSceneSingleton.h"
#include "Platform/Engine/Objects/Ref.h"

// The game screen's root: it makes the screen's manager as soon as it is attached and hands
// it the title's arguments.
class AppSceneInGame : public AppSceneSingleton<AppSceneInGame> {
  ENGINE_COMPONENT(AppSceneInGame)

 public:
  Scripts::Game::Scenes::InGame::InGameManager* Manager() const { return m_manager.Get(); }

  std::string_view Tag() const override { return "AppSceneInGame"; }
  void OnFrom(const OptionalSceneArgs& args_) override;
  engine::Routine OnUnLoad() override;
  engine::Routine OnLoad() override;
  void OnStart() override;

 private:
  engine::Ref<Scripts::Game::Scenes::InGame::InGameManager> m_manager;
};
