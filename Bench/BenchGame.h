#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

// What the benchmarks of the whole game share: an engine with the game's components, a tap by
// path and the process's memory.
namespace bench_game {

struct GameEngineOptions {
  std::filesystem::path content = std::filesystem::path(TW_SOURCE_DIR) / "Content";
  std::filesystem::path data;
  uint64_t seed = 1;
  bool drawn = true;              // offscreen SDL at the game's size; else headless
  bool backgroundWrites = true;   // as the game saves
};

// The engine, in Japanese, with the game's components registered; the caller loads Boot.
std::unique_ptr<engine::Engine> GameEngine(const GameEngineOptions& options);

// True while the scene manager is changing screens.
bool Changing();

// Taps the object at `path`; throws when nothing there can be tapped.
void Tap(engine::Engine& e, std::string_view path);

// A line of /proc/self/status in MiB ("VmRSS", "VmHWM").
double StatusMiB(const std::string& key);

}  // namespace bench_game
