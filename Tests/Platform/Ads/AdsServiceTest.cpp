#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Analytics/AnalyticsService.h"
#include "Platform/Engine/Objects/SingletonRegistry.h"
#include "Platform/Share/ShareSheet.h"
#include "Tests/Support/TestEngine.h"

namespace {

using Events = std::vector<std::string>;

TEST(AdsServiceTest, TheEngineKeepsTheServicesAndDrainsMainLoopAnswersAtTheFrameTheyAreDue) {
  testing_support::TestEngine e;
  auto& shared = e->Singletons();
  ASSERT_EQ(shared.Find<ads::AdsService>(), &e.Ads());
  ASSERT_EQ(shared.Find<analytics::AnalyticsService>(), &e.Analytics());
  ASSERT_EQ(shared.Find<share::ShareSheet>(), &e.Shares());

  e.Step();
  // Asked in frame 1 with two frames to wait, so the answer is due in frame 3; Step(3) runs on to
  // frame 4, where a late answer would show another number.
  e.Ads().ScriptLoad(ads::AdKind::Interstitial, ads::LoadAnswer::Success().At(ads::Timing::OnMainLoop(2)));
  e.Ads().LoadInterstitial("unit-i", {}, [&](auto ad, auto) { e.Events().Add(ad ? "loaded" : "failed"); });
  e.Events().Add("asked");
  e.Step(3);
  EXPECT_EQ(e.Events().Events(), (Events{"1 asked", "3 loaded"}));
}

TEST(AdsServiceTest, AnEngineGoingDownWithWorkerAnswersInFlightEndsCleanly) {
  // Outlives the engine, so it can tell whether an answer ran after the engine went.
  auto answered = std::make_shared<std::atomic<int>>(0);
  {
    testing_support::TestEngine::Options options;
    options.ads.timing = ads::Timing::OnWorker();
    testing_support::TestEngine e(options);
    for (int i = 0; i < 50; ++i) {
      e.Ads().Consent().Update({}, [&e, answered](auto) {
        e.Ads().Initialize(nullptr);
        answered->fetch_add(1);
      });
    }
    // The teardown meets the rest in flight once the first has run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (answered->load() == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    const int before = answered->load();
    ASSERT_GE(before, 1);
    EXPECT_GE(e.Ads().InitializeCount(), before) << "each answer reached the service from the worker";
  }
  const int seen = answered->load();
  EXPECT_LE(seen, 50);
  // The teardown joined the worker, and every answer it had not run went with it.
  EXPECT_EQ(answered.use_count(), 1) << "no answer is left to run once the engine is gone";
  EXPECT_EQ(answered->load(), seen) << "no answer runs once the engine is gone";
}

}  // namespace
