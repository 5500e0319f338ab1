// Start-up and screen changes, headless, on the real content. Goals: from process start to
// the first shown screen under 100 ms; a change no more than the frames it needs plus 5 ms of
// work. The frame counters say how many frames each takes.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "Application/Scripts/Game/GameComponents.h"
#include "Application/Scripts/System/App/AppScene/AppSceneSingleton.h"
#include "Application/Scripts/System/App/AppSceneManager.h"
#include "Platform/Engine/Backend/Headless/HeadlessBackend.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Log.h"

namespace {

// The smallest screen roots: one frame to load, then shown.
template <class Self>
class BenchRoot : public AppSceneSingleton<Self> {
 public:
  bool started = false;
  engine::Routine OnLoad() override { co_await engine::NextFrame{}; }
  void OnStart() override { started = true; }
  std::string_view TypeName() const override { return Self::kTypeName; }
  std::string_view Tag() const override { return Self::kTypeName; }
};

class TitleRoot : public BenchRoot<TitleRoot> {
 public:
  static constexpr std::string_view kTypeName = "AppSceneTitle";
};

class HowToRoot : public BenchRoot<HowToRoot> {
 public:
  static constexpr std::string_view kTypeName = "AppSceneHowToPlay";
};

std::unique_ptr<engine::Engine> MakeEngine(const std::filesystem::path& data) {
  engine::EngineSettings settings;
  settings.contentRoot = std::filesystem::path(TW_SOURCE_DIR) / "Content";
  settings.device.dataDir = data;
  settings.device.seed = 1;
  settings.device.language = engine::SystemLanguage::Japanese;
  settings.backend = std::make_unique<engine::HeadlessBackend>();
  auto e = std::make_unique<engine::Engine>(std::move(settings));
  RegisterGameComponents(e->Components());
  e->Components().Register<TitleRoot>();
  e->Components().Register<HowToRoot>();
  return e;
}

template <class Root>
int StepUntilStarted(engine::Engine& e) {
  int frames = 0;
  while (!(Root::Instance() && Root::Instance()->started) && frames < 1000) {
    e.Step();
    ++frames;
  }
  return frames;
}

const std::filesystem::path& DataDir() {
  static const auto dir = std::filesystem::temp_directory_path() / "tallywick-bench-flow";
  return dir;
}

void BM_StartToFirstScreen(benchmark::State& state) {
  auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  int frames = 0;
  for (auto _ : state) {
    auto e = MakeEngine(DataDir());  // the record file is there after the first run
    e->LoadScene("Boot");
    frames = StepUntilStarted<TitleRoot>(*e);
  }
  state.counters["frames"] = frames;
  engine::Log::SetSink(std::move(quiet));
}
BENCHMARK(BM_StartToFirstScreen)->Unit(benchmark::kMillisecond);

void BM_ScreenChange(benchmark::State& state) {
  auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  auto e = MakeEngine(DataDir());
  e->LoadScene("Boot");
  StepUntilStarted<TitleRoot>(*e);
  int frames = 0;
  bool toHowTo = true;
  for (auto _ : state) {
    AppSceneManager::Instance()->Next(toHowTo ? AppSceneType::SceneType::HowToPlay : AppSceneType::SceneType::Title);
    frames = toHowTo ? StepUntilStarted<HowToRoot>(*e) : StepUntilStarted<TitleRoot>(*e);
    toHowTo = !toHowTo;
  }
  state.counters["frames"] = frames;
  engine::Log::SetSink(std::move(quiet));
}
BENCHMARK(BM_ScreenChange)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
