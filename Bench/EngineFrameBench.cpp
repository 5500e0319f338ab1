// One frame step of a busy scene: 2,000 objects with an updating component and 500 routines
// waiting on frames and timers. Goal: well under 0.5 ms a frame in release.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Object.h"

namespace {

class Spinner : public engine::Component {
 public:
  float angle = 0;

 protected:
  void Update() override {
    // 90 degrees a second, so 1.5 degrees for each 1/60 s frame.
    angle += GetEngine().DeltaTime() * 90.0f;
    Owner().SetLocalEulerAngles({0, 0, angle});
  }
};

class Ticker : public engine::Component {
 public:
  int ticks = 0;
  engine::Routine EveryFrame() {
    // Never finishes, so the routine is still waiting in every measured frame.
    for (;;) {
      co_await engine::NextFrame{};
      ++ticks;
    }
  }
  engine::Routine EveryTenth() {
    for (;;) {
      // At 60 frames a second this wakes about every sixth frame; in between, the timer is only
      // pending.
      co_await engine::WaitSeconds{0.1};
      ++ticks;
    }
  }
};

void BM_FrameStep(benchmark::State& state) {
  engine::EngineSettings settings;
  settings.contentRoot = std::filesystem::temp_directory_path();
  settings.device.dataDir = std::filesystem::temp_directory_path() / "tallywick-bench";
  settings.device.seed = 1;
  engine::Engine e(std::move(settings));
  engine::Object* root = e.CreateObject("Root");
  for (int i = 0; i < 2000; ++i) e.CreateObject("Spinner", root)->AddComponent<Spinner>();
  engine::Object* routines = e.CreateObject("Routines");
  for (int i = 0; i < 500; ++i) {
    auto* t = e.CreateObject("Ticker", routines)->AddComponent<Ticker>();
    // Odd indexes wait on frames and even ones on timers, 250 of each.
    t->StartRoutine(i % 2 ? t->EveryFrame() : t->EveryTenth());
  }
  // One frame runs before timing starts, which keeps first-frame work out of the result.
  e.RunFrame(1.0f / 60.0f);
  for (auto _ : state) e.RunFrame(1.0f / 60.0f);
  // 2,000 spinners and 500 tickers; the two parent objects are not counted.
  state.counters["objects"] = 2500;
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
