/*
 * Assembles a headless engine for tests and drives it frame by frame. The link opener and backend
 * go in through the settings before the engine exists; the ads, analytics and share services are
 * added afterwards, as the first two need its main thread. The raw pointers kept here are
 * borrowed, so they are valid only while the engine lives.
 */
#include "Tests/Support/TestEngine.h"

#include <gtest/gtest.h>

#include "Platform/Engine/Backend/Headless/HeadlessBackend.h"
#include "Platform/Engine/Objects/SingletonRegistry.h"

namespace testing_support {

std::filesystem::path RepoPath(std::string_view relative) { return std::filesystem::path(TW_SOURCE_DIR) / relative; }

TestEngine::TestEngine() : TestEngine(Options{}) {}

namespace {

std::unique_ptr<engine::Engine> MakeEngine(const TestEngine::Options& options, const std::filesystem::path& data,
                                           engine::RecordingLinkOpener*& links, engine::HeadlessBackend*& headless) {
  engine::EngineSettings settings;
  settings.contentRoot = options.content;
  settings.device.screenWidth = options.screenWidth;
  settings.device.screenHeight = options.screenHeight;
  settings.device.language = options.language;
  settings.device.dataDir = data;
  settings.device.seed = options.seed;
  auto recorder = std::make_unique<engine::RecordingLinkOpener>();
  // Taken before the move, which leaves the unique pointer null; the same goes for the backend.
  links = recorder.get();
  settings.device.linkOpener = std::move(recorder);
  auto backend = std::make_unique<engine::HeadlessBackend>();
  headless = backend.get();
  settings.backend = std::move(backend);
  return std::make_unique<engine::Engine>(std::move(settings));
}

}  // namespace

// Member order matters: the data folder and the two pointers are initialised before the engine, so
// their null defaults cannot overwrite what MakeEngine stores.
TestEngine::TestEngine(Options options)
    : engine_(MakeEngine(options, data_.Path(), links_, headless_)), timeline_(*engine_) {
  auto& shared = engine_->Singletons();
  ads_ = &shared.Provide(std::make_shared<ads::AdsService>(engine_->MainThread(), std::move(options.ads)));
  auto recorder = std::make_shared<analytics::AnalyticsRecorder>(engine_->MainThread());
  analytics_ = recorder.get();
  // The explicit type files the recorder under the service's slot rather than its own.
  shared.Provide<analytics::AnalyticsService>(std::move(recorder));
  shares_ = &shared.Provide(std::make_shared<share::ShareSheet>());
}

// The engine goes first: its teardown runs OnDestroy hooks that may still write to the timeline.
TestEngine::~TestEngine() { engine_.reset(); }

void TestEngine::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->Step();
}

engine::Object& TestEngine::Find(std::string_view path) {
  engine::Object* o = engine_->FindByPath(path);
  if (!o) {
    ADD_FAILURE() << "no object at " << path;
    // A reference cannot be null, so the test is marked failed and then left by exception.
    throw std::runtime_error("no object at " + std::string(path));
  }
  return *o;
}

void TestEngine::Tap(std::string_view path) {
  // Called only for its failure on a missing path, before any tap is scripted.
  Find(path);
  headless_->TapObject(std::string(path));
  Step();
}

}  // namespace testing_support
