#pragma once

#include <string_view>

#include "Application/Scripts/Game/Scenes/Title/TitleManager.h"
#include "Application/Scripts/System/App/AppScene/AppSceneSingleton.h"
#include "Platform/Engine/Objects/Ref.h"

// The title screen's root. Every entry makes a new ads manager, so consent is asked again and
// the ads service started again each time the player comes back to the title.
class AppSceneTitle : public AppSceneSingleton<AppSceneTitle> {
  ENGINE_COMPONENT(AppSceneTitle)

 public:
  Scripts::Game::Scenes::Title::TitleManager* Manager() const { return m_manager.Get(); }

  std::string_view Tag() const override { return "AppSceneTitleLogo"; }
  // The arguments are not read: the other screens come back with none.
  void OnFrom(const OptionalSceneArgs& args_) override;
  engine::Routine OnLoad() override;
  void OnStart() override;

 private:
  engine::Ref<Scripts::Game::Scenes::Title::TitleManager> m_manager;
};
