#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "Platform/Ads/AdsService.h"
#include "Platform/Analytics/AnalyticsRecorder.h"
#include "Platform/Engine/Backend/Headless/HeadlessBackend.h"
#include "Platform/Engine/Device/LinkOpener.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Share/ShareSheet.h"
#include "Tests/Support/TempDir.h"
#include "Tests/Support/Timeline.h"

namespace testing_support {

// The repository's Content folder, or a test's own content folder below the repository.
std::filesystem::path RepoPath(std::string_view relative);

// A headless engine on a content folder with a temporary data folder, a seeded random
// source, a link recorder and a fixed frame time of 1/60 s. The engine's shared slots hold a
// scripted ads service, an analytics recorder (in the AnalyticsService slot) and a share sheet.
class TestEngine {
 public:
  struct Options {
    std::filesystem::path content = RepoPath("Content");
    int screenWidth = 640;
    int screenHeight = 1136;
    engine::SystemLanguage language = engine::SystemLanguage::Japanese;
    uint64_t seed = 12345;
    ads::AdsService::Settings ads;
  };

  TestEngine();
  explicit TestEngine(Options options);
  ~TestEngine();

  engine::Engine& operator*() { return *engine_; }
  engine::Engine* operator->() { return engine_.get(); }
  engine::Engine& Get() { return *engine_; }
  const std::filesystem::path& DataDir() const { return data_.Path(); }
  engine::RecordingLinkOpener& Links() { return *links_; }
  // The scripted pointer: what is scripted arrives at the next frame's start.
  engine::HeadlessBackend& Headless() { return *headless_; }
  ads::AdsService& Ads() { return *ads_; }
  analytics::AnalyticsRecorder& Analytics() { return *analytics_; }
  share::ShareSheet& Shares() { return *shares_; }
  Timeline& Events() { return timeline_; }

  void Step(int frames = 1);
  // Steps until the predicate holds, at most maxFrames; true when it held.
  template <class Pred>
  bool StepUntil(Pred pred, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      if (pred()) return true;
      Step();
    }
    return pred();
  }
  // The object at "Root/Child/..." over all scenes; fails the test when missing.
  engine::Object& Find(std::string_view path);
  // Taps the centre of the object at the path in the next frame and steps that frame.
  void Tap(std::string_view path);

 private:
  TempDir data_;
  engine::RecordingLinkOpener* links_ = nullptr;
  engine::HeadlessBackend* headless_ = nullptr;
  std::unique_ptr<engine::Engine> engine_;
  ads::AdsService* ads_ = nullptr;  // the engine owns these three
  analytics::AnalyticsRecorder* analytics_ = nullptr;
  share::ShareSheet* shares_ = nullptr;
  Timeline timeline_;
};

}  // namespace testing_support
