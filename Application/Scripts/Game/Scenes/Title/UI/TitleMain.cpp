/*
 * Starts a routine that waits one second and then calls an empty function.
 */
#include "Application/Scripts/Game/Scenes/Title/UI/TitleMain.h"

#include "Platform/Engine/Fields/FieldTraits.h"

namespace Scripts::Game::Scenes::Title {

void TitleMain::Start() { StartRoutine(wait(&TitleMain::next)); }

// Taken by value, so the coroutine's frame keeps the callable across the wait.
engine::Routine TitleMain::wait(std::function<void()> action) {
  co_await engine::WaitSeconds{1.0f};
  if (action) action();
}

void TitleMain::Fields(engine::FieldTable& t) { t.Field("m_img", &TitleMain::m_img); }

}  // namespace Scripts::Game::Scenes::Title
