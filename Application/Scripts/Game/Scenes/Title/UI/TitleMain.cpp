#include "Application/Scripts/Game/Scenes/Title/UI/TitleMain.h"

namespace Scripts::Game::Scenes::Title {

void TitleMain::Start() { StartRoutine(wait(&TitleMain::next)); }

engine::Routine TitleMain::wait(std::function<void()> action) {
  co_await engine::WaitSeconds{1.0f};
  if (action) action();
}

}  // namespace Scripts::Game::Scenes::Title
