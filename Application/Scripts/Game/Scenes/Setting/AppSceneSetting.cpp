/*
 * Drives the collection screen's life cycle: OnLoad adds the manager and waits for it to build the
 * screen, OnStart shows it, and OnUnLoad lets it release its ad.
 */
#include "Application/Scripts/Game/Scenes/Setting/AppSceneSetting.h"

using Scripts::Game::Scenes::Setting::SettingManager;

engine::Routine AppSceneSetting::OnUnLoad() {
  if (SettingManager* manager = m_manager.Get()) manager->OnUnLoad();
  co_await engine::NextFrame{};
}

engine::Routine AppSceneSetting::OnLoad() {
  SettingManager* manager = Owner().AddComponent<SettingManager>();
  m_manager = manager;
  // The canvases go in before OnAwake, which builds the layout under the UI canvas.
  manager->SetCanvasBg(GetCanvas(Layer::BG));
  manager->SetCanvasMain(GetCanvas(Layer::Main));
  manager->SetCanvasUI(GetCanvas(Layer::UI));
  co_await manager->OnAwake();
  co_await engine::NextFrame{};
}

void AppSceneSetting::OnStart() {
  if (SettingManager* manager = m_manager.Get()) manager->In(nullptr);
}
