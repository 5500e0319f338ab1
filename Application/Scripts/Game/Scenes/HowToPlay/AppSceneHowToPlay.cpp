/*
 * Adds the screen's manager while the scene loads and lets it show its panel when the scene
 * starts. The canvases are handed over before OnAwake, which creates the layout under the UI
 * canvas.
 */
#include "Application/Scripts/Game/Scenes/HowToPlay/AppSceneHowToPlay.h"

using Scripts::Game::Scenes::HowToPlay::HowToPlayManager;

engine::Routine AppSceneHowToPlay::OnLoad() {
  HowToPlayManager* manager = Owner().AddComponent<HowToPlayManager>();
  m_manager = manager;
  manager->SetCanvasBg(GetCanvas(Layer::BG));
  manager->SetCanvasMain(GetCanvas(Layer::Main));
  manager->SetCanvasUI(GetCanvas(Layer::UI));
  co_await manager->OnAwake();
  co_await engine::NextFrame{};
}

void AppSceneHowToPlay::OnStart() {
  if (HowToPlayManager* manager = m_manager.Get()) manager->In(nullptr);
}
