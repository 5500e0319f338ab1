/*
 * Passes the scene's life cycle on to the game manager. OnFrom creates the manager and stores the
 * arguments, so it has to come before OnLoad, which supplies the canvases and awaits the build.
 */
#include "Application/Scripts/Game/Scenes/InGame/AppSceneInGame.h"

using Scripts::Game::Scenes::InGame::InGameManager;

void AppSceneInGame::OnFrom(const OptionalSceneArgs& args_) {
  InGameManager* manager = Owner().AddComponent<InGameManager>();
  m_manager = manager;
  manager->SetArgs(args_);
}

engine::Routine AppSceneInGame::OnUnLoad() {
  if (InGameManager* manager = m_manager.Get()) manager->OnUnLoad();
  co_await engine::NextFrame{};
}

engine::Routine AppSceneInGame::OnLoad() {
  InGameManager* manager = m_manager.Get();
  // Without a preceding OnFrom there is no manager, and loading ends with nothing built.
  if (!manager) co_return;
  manager->SetCanvasBg(GetCanvas(Layer::BG));
  manager->SetCanvasMain(GetCanvas(Layer::Main));
  manager->SetCanvasUI(GetCanvas(Layer::UI));
  co_await manager->OnAwake();
  co_await engine::NextFrame{};
}

void AppSceneInGame::OnStart() {
  if (InGameManager* manager = m_manager.Get()) manager->In(nullptr);
}
