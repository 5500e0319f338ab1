/*
 * Builds a drawn or headless engine from the options, then gives the benchmarks input and memory
 * readings for it. Callers load Boot on the returned engine, step it until a screen shows, and
 * only then tap, since a tap needs its target on screen.
 */
#include "Bench/BenchGame.h"

#include <fstream>
#include <stdexcept>

#include "Application/Scripts/Game/GameComponents.h"
#include "Application/Scripts/System/App/AppSceneManager.h"
#include "Platform/Engine/Backend/Headless/HeadlessBackend.h"
#include "Platform/Engine/Backend/Sdl/SdlBackend.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/UI/UiSystem.h"

namespace bench_game {

std::unique_ptr<engine::Engine> GameEngine(const GameEngineOptions& options) {
  engine::EngineSettings settings;
  settings.contentRoot = options.content;
  settings.device.dataDir = options.data;
  settings.device.seed = options.seed;
  settings.device.language = engine::SystemLanguage::Japanese;
  settings.device.backgroundWrites = options.backgroundWrites;
  if (options.drawn) {
    engine::SdlBackend::Options sdl;
    sdl.offscreen = true;
    std::string error;
    auto backend = engine::SdlBackend::Create(sdl, error);
    if (!backend) throw std::runtime_error(error);
    settings.backend = std::move(backend);
  } else {
    settings.backend = std::make_unique<engine::HeadlessBackend>();
  }
  auto e = std::make_unique<engine::Engine>(std::move(settings));
  RegisterGameComponents(e->Components());
  return e;
}

// Also false while no scene manager exists, so callers pair it with a check for the screen they
// want.
bool Changing() { return AppSceneManager::Instance() && AppSceneManager::Instance()->IsChanging(); }

void Tap(engine::Engine& e, std::string_view path) {
  engine::Object* target = e.FindByPath(path);
  engine::Vec2 at;
  if (!target || !e.UI().ScreenPointOf(*target, at)) throw std::runtime_error("nothing to tap at " + std::string(path));
  e.UI().Pointer().Tap(at);
}

double StatusMiB(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The colon keeps a key from matching a longer name. stod skips the padding and stops at the
    // unit, so "VmRSS:   51200 kB" gives 51200 / 1024 = 50. An absent key gives 0.
    if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
  }
  return 0;
}

}  // namespace bench_game
