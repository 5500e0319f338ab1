/*
 * Sets up the title screen: OnLoad puts the manager on the scene's own object and waits for its
 * OnAwake, and OnStart then lets it enter through In.
 */
#include "Application/Scripts/Game/Scenes/Title/AppSceneTitle.h"

#include "Application/Scripts/Game/System/App/AppAdsManager.h"
#include "Platform/Engine/Engine.h"

using Scripts::Game::Scenes::Title::TitleManager;

void AppSceneTitle::OnFrom(const OptionalSceneArgs&) {
  // Made in the scene active now; only the first one outlives it, as the ads singleton.
  GetEngine().CreateObject("Statics")->AddComponent<AppAdsManager>();
}

engine::Routine AppSceneTitle::OnLoad() {
  TitleManager* manager = Owner().AddComponent<TitleManager>();
  m_manager = manager;
  // The canvases must be set before OnAwake runs, because it creates the layout under the UI one.
  manager->SetCanvasBg(GetCanvas(Layer::BG));
  manager->SetCanvasMain(GetCanvas(Layer::Main));
  manager->SetCanvasUI(GetCanvas(Layer::UI));
  manager->SetCanvasSystem(GetCanvas(Layer::System));
  co_await manager->OnAwake();
  co_await engine::NextFrame{};
}

void AppSceneTitle::OnStart() {
  if (TitleManager* manager = m_manager.Get()) manager->In(nullptr);
}
