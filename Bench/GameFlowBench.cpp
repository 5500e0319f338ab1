// The real screens drawn offscreen, as a player's frames cost them: a steady title frame
// (goal: 3 ms of CPU), the title to how-to-play and back (goal: at most 5 ms of work beyond the
// frames it takes, and no frame over the 16.7 ms of a 60 Hz frame), the start to the title, and
// the memory held after one and after a thousand screen changes (goal: no growth).
// TW_BENCH_FRAMES=1 prints every frame's wall time of the changes, to see where it goes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <stdexcept>

#include "Application/Scripts/Game/Scenes/HowToPlay/AppSceneHowToPlay.h"
#include "Application/Scripts/Game/Scenes/InGame/AppSceneInGame.h"
#include "Application/Scripts/Game/Scenes/InGame/InGameManager.h"
#include "Application/Scripts/Game/Scenes/Setting/AppSceneSetting.h"
#include "Application/Scripts/Game/Scenes/Title/AppSceneTitle.h"
#include "Application/Scripts/System/App/AppSceneManager.h"
#include "Bench/BenchGame.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/UI/UiSystem.h"

namespace {

using bench_game::Changing;
using bench_game::StatusMiB;
using bench_game::Tap;
using Clock = std::chrono::steady_clock;

const std::filesystem::path& DataDir() {
  static const auto dir = std::filesystem::temp_directory_path() / "tallywick-bench-game-flow";
  return dir;
}

std::unique_ptr<engine::Engine> MakeEngine() { return bench_game::GameEngine({.data = DataDir()}); }


// Steps until `shown` holds and no change runs; the frames taken and the longest one's wall time.
template <class Pred>
int StepUntil(engine::Engine& e, Pred shown, double* longestMs = nullptr) {
  int frames = 0;
  while (!(shown() && !Changing()) && frames < 2000) {
    const auto start = Clock::now();
    e.Step();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (longestMs) *longestMs = std::max(*longestMs, ms);
    if (std::getenv("TW_BENCH_FRAMES")) std::fprintf(stderr, "frame %d: %.2f ms\n", frames, ms);
    ++frames;
  }
  if (frames == 2000) throw std::runtime_error("the screen never came");
  return frames;
}

bool TitleShown() { return AppSceneTitle::Instance() != nullptr; }
bool HowToShown() { return AppSceneHowToPlay::Instance() != nullptr; }
bool CollectionShown() { return AppSceneSetting::Instance() != nullptr; }
bool GameShown() { return AppSceneInGame::Instance() != nullptr; }

using Scripts::Game::Scenes::InGame::GameInfo;

const GameInfo* Game() {
  AppSceneInGame* scene = AppSceneInGame::Instance();
  return scene && scene->Manager() ? scene->Manager()->GameInfo() : nullptr;
}

std::unique_ptr<engine::Engine> BootToTitle() {
  auto e = MakeEngine();
  e->LoadScene("Boot");
  StepUntil(*e, TitleShown);
  for (int i = 0; i < 60; ++i) e->Step();  // past the title's entrance animations
  return e;
}

void BM_TitleSteadyFrameOffscreen(benchmark::State& state) {
  auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  auto e = BootToTitle();
  for (auto _ : state) e->Step();
  engine::Log::SetSink(std::move(quiet));
}
BENCHMARK(BM_TitleSteadyFrameOffscreen)->Unit(benchmark::kMillisecond);

// One round trip through the title's how-to button and the header's back button. Work beyond
// the frames is the round trip's time less its frames at the steady title frame's cost.
void BM_TitleToHowToPlayAndBackOffscreen(benchmark::State& state) {
  auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  auto e = BootToTitle();
  const auto steadyStart = Clock::now();
  for (int i = 0; i < 60; ++i) e->Step();
  const double steadyMs = std::chrono::duration<double, std::milli>(Clock::now() - steadyStart).count() / 60;
  int frames = 0;
  double longestMs = 0, totalMs = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    Tap(*e, "Title/UICanvas/TitleUi/Buttons/HowTo");
    frames = StepUntil(*e, HowToShown, &longestMs);
    Tap(*e, "Common/MainCanvas/CommonMain/Header/Back");
    frames += StepUntil(*e, TitleShown, &longestMs);
    totalMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }
  const double perTrip = totalMs / static_cast<double>(state.iterations());
  state.counters["frames"] = frames;
  state.counters["steady_frame_ms"] = steadyMs;
  state.counters["beyond_frames_ms_per_change"] = (perTrip - frames * steadyMs) / 2;
  state.counters["longest_frame_ms"] = longestMs;
  engine::Log::SetSink(std::move(quiet));
}
BENCHMARK(BM_TitleToHowToPlayAndBackOffscreen)->Unit(benchmark::kMillisecond)->Iterations(20);

// Every change between the real screens, drawn, as a player makes them: the longest frame of
// each (wall), the first time (its pictures decoded) and over the visits after it. Goal: none
// over the 16.7 ms of a 60 Hz frame.
void BM_ScreenChangesLongestFrameOffscreen(benchmark::State& state) {
  auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  auto e = BootToTitle();
  struct Change {
    const char* name;
    double first = 0, later = 0;
  };
  Change changes[] = {{"title_to_howto"}, {"howto_to_title"},  {"title_to_collection"},
                      {"collection_to_title"}, {"title_to_game"}, {"game_to_title"}};
  bool firstRound = true;
  auto measure = [&](Change& change, std::string_view tap, bool (*shown)()) {
    Tap(*e, tap);
    double longest = 0;
    StepUntil(*e, shown, &longest);
    double& slot = firstRound ? change.first : change.later;
    slot = std::max(slot, longest);
  };
  for (auto _ : state) {
    measure(changes[0], "Title/UICanvas/TitleUi/Buttons/HowTo", HowToShown);
    measure(changes[1], "Common/MainCanvas/CommonMain/Header/Back", TitleShown);
    measure(changes[2], "Title/UICanvas/TitleUi/Buttons/Setting", CollectionShown);
    measure(changes[3], "Common/MainCanvas/CommonMain/Header/Back", TitleShown);
    measure(changes[4], "Title/UICanvas/TitleUi/Buttons/Start", GameShown);
    // The game to the title needs a finished game: the cover off, the hit cell, its result.
    Tap(*e, "InGame/MainCanvas/InGameMain/Box/Cover");
    for (int i = 0; i < 60; ++i) e->Step();
    const GameInfo* game = Game();
    if (!game) throw std::runtime_error("no game to play");
    Tap(*e, "InGame/MainCanvas/InGameMain/Box/Nodes/Node" + std::to_string(game->HitIndex()) + "/Body");
    for (int i = 0; i < 600 && !(Game() && Game()->InGameStatus() == AppConst::InGameStatus::Finish); ++i) e->Step();
    for (int i = 0; i < 90; ++i) e->Step();
    measure(changes[5], "InGame/UICanvas/InGameUi/Buttons/Top", TitleShown);
    for (int i = 0; i < 60; ++i) e->Step();
    firstRound = false;
  }
  for (const Change& change : changes) {
    state.counters[std::string(change.name) + "_first_ms"] = change.first;
    state.counters[std::string(change.name) + "_later_ms"] = change.later;
  }
  engine::Log::SetSink(std::move(quiet));
}
BENCHMARK(BM_ScreenChangesLongestFrameOffscreen)->Unit(benchmark::kMillisecond)->Iterations(6);

void BM_StartToTitleShownOffscreen(benchmark::State& state) {
  auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  int frames = 0;
  for (auto _ : state) {
    auto e = MakeEngine();
    e->LoadScene("Boot");
    frames = StepUntil(*e, TitleShown);
  }
  state.counters["frames"] = frames;
  engine::Log::SetSink(std::move(quiet));
}
BENCHMARK(BM_StartToTitleShownOffscreen)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_MemoryOverScreenChangesOffscreen(benchmark::State& state) {
  auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  for (auto _ : state) {
    auto e = BootToTitle();
    double afterOne = 0;
    const int changes = std::getenv("TW_BENCH_CHANGES") ? std::atoi(std::getenv("TW_BENCH_CHANGES")) : 1000;
    for (int change = 1; change <= changes; change += 2) {
      Tap(*e, "Title/UICanvas/TitleUi/Buttons/HowTo");
      StepUntil(*e, HowToShown);
      if (change == 1) afterOne = StatusMiB("VmRSS");
      Tap(*e, "Common/MainCanvas/CommonMain/Header/Back");
      StepUntil(*e, TitleShown);
    }
    state.counters["rss_after_1_MiB"] = afterOne;
    state.counters["rss_after_1000_MiB"] = StatusMiB("VmRSS");
    state.counters["peak_MiB"] = StatusMiB("VmHWM");
  }
  engine::Log::SetSink(std::move(quiet));
}
BENCHMARK(BM_MemoryOverScreenChangesOffscreen)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
