// One frame of a 6x6 game with every cell shaking, on the real content: headless (the game's
// own work; goal under 1 ms) and drawn offscreen at 640x1136 (goal under 4 ms), release build.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "Application/Scripts/Game/Scenes/InGame/AppSceneInGame.h"
#include "Application/Scripts/Game/Scenes/Title/AppSceneTitle.h"
#include "Application/Scripts/System/App/AppSceneManager.h"
#include "Bench/BenchGame.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/UI/UiSystem.h"

namespace {

using Scripts::Game::Scenes::InGame::Main::Node;

// The path is built on the first call and the same object returned after that, so SixBySix clears
// exactly the folder it then hands to the engine.
const std::filesystem::path& DataDir() {
  static const auto dir = std::filesystem::temp_directory_path() / "tallywick-bench-game";
  return dir;
}

// The condition is tested before each step, so one that already holds costs no frame. The test
// after the loop lets a condition met on the 2000th step pass and turns a stuck game into an
// exception instead of an endless run.
template <class Pred>
void StepUntil(engine::Engine& e, Pred pred) {
  for (int i = 0; i < 2000 && !pred(); ++i) e.Step();
  if (!pred()) throw std::runtime_error("the game did not get there");
}

// The game booted, taken to a 6x6 fixed-cast game by the title's buttons, its cover gone.
std::unique_ptr<engine::Engine> SixBySix(bool drawn) {
  std::filesystem::remove_all(DataDir());
  auto e = bench_game::GameEngine({.data = DataDir(), .seed = 7, .drawn = drawn, .backgroundWrites = false});
  if (!e->LoadScene("Boot")) throw std::runtime_error("no Boot scene");
  StepUntil(*e, [] { return AppSceneTitle::Instance() && !AppSceneManager::Instance()->IsChanging(); });
  auto& title = *AppSceneTitle::Instance()->Manager()->TitleUi();
  title.CtrlGridSize().ButtonGrids()[3]->Button().button->Click();
  title.CtrlButton().ButtonStart().button->Click();
  StepUntil(*e, [] { return AppSceneInGame::Instance() && !AppSceneManager::Instance()->IsChanging(); });
  e->FindByPath("InGame/MainCanvas/InGameMain/Box/Cover")->GetComponent<engine::Button>()->Click();
  StepUntil(*e, [&] { return !e->FindByPath("InGame/MainCanvas/InGameMain/Box/Cover")->ActiveSelf(); });
  return e;
}

void ShakingFrames(benchmark::State& state, bool drawn) {
  auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  auto e = SixBySix(drawn);
  const auto& nodes = AppSceneInGame::Instance()->Manager()->InGameMain()->CtrlBox().CtrlNodes().Nodes();
  if (nodes.size() != 36) throw std::runtime_error("not a 6x6 grid");
  int frame = 0;
  // Boot and navigation are done by now, so only shakes and steps are timed. Shakes start on
  // frames 0, 24, 48 and so on, which spreads the cost of starting them over 24 frames.
  for (auto _ : state) {
    // Every cell starts a shake again as the last one ends, so all 36 are always moving.
    if (frame++ % 24 == 0) {
      for (const auto& node : nodes) node->ShakeHorizontal(nullptr);
    }
    e->Step();
  }
  // Read once after the timing, so it is the item count of the last frame and not a sum over the
  // run.
  state.counters["items"] = static_cast<double>(e->UI().Frame().items.size());
}

void BM_SixBySixAllShakingHeadless(benchmark::State& state) { ShakingFrames(state, false); }
void BM_SixBySixAllShakingOffscreen(benchmark::State& state) { ShakingFrames(state, true); }

}  // namespace

BENCHMARK(BM_SixBySixAllShakingHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SixBySixAllShakingOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
