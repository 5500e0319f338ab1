#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Analytics/AnalyticsService.h"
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
  e.Ads().ScriptLoad(ads::AdKind::Interstitial, ads::LoadAnswer::Success().At(ads::Timing::OnMainLoop(2)));
  e.Ads().LoadInterstitial("unit-i", {}, [&](auto ad, auto) { e.Events().Add(ad ? "loaded" : "failed"); });
  e.Events().Add("asked");
  e.Step(3);
  EXPECT_EQ(e.Events().Events(), (Events{"1 asked", "3 loaded"}));
}

TEST(AdsServiceTest, AnEngineGoingDownWithWorkerAnswersInFlightEndsCleanly) {
  testing_support::TestEngine::Options options;
  options.ads.timing = ads::Timing::OnWorker();
  testing_support::TestEngine e(options);
  for (int i = 0; i < 50; ++i) {
    e.Ads().Consent().Update({}, [&e](auto) { e.Ads().Initialize(nullptr); });
  }
}

}  // namespace
