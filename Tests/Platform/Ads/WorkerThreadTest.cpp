/*
 * Exercises ads callbacks that run on the service's worker thread while the test thread goes on
 * calling the same service. The fixture makes the worker the default timing, and a test that needs
 * its ad at once scripts that load onto the caller's stack. Callbacks report through atomics or
 * under a mutex. The test thread then polls with WaitFor, steps frames and drains the worker, or
 * lets the race stand and checks only bounds.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "Tests/Platform/Ads/AdsFixture.h"

// Answers from the service's own thread, racing the main loop; these run under ThreadSanitizer.
namespace {

using ads::AdKind;
using ads::LoadAnswer;
using ads::ShowAnswer;
using ads::ShowEvent;
using ads::Timing;

// Bounded, so a lost answer fails the test instead of hanging it.
template <class Pred>
bool WaitFor(Pred pred) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!pred()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

class WorkerThreadTest : public ads_test::AdsFixture {
 protected:
  // The base constructor has already built a service with default settings; Reset replaces it with
  // one that answers on the worker.
  WorkerThreadTest() {
    ads::AdsService::Settings settings;
    settings.timing = Timing::OnWorker();
    Reset(settings);
  }
  const std::thread::id main_ = std::this_thread::get_id();
};

TEST_F(WorkerThreadTest, TheConsentStepCanRunWhollyOnTheWorker) {
  service->Consent().ScriptUpdate(ads::ConsentUpdateAnswer::FormRequired());
  std::atomic<bool> initialised{false};
  std::atomic<bool> offMain{true};
  // offMain starts true and can only fall to false, so one callback on the test's thread is enough
  // to fail the check. Initialize is nested in the form's callback, so initialised turns true only
  // after both consent steps have succeeded.
  service->Consent().Update({}, [&](std::optional<ads::FormError> e) {
    offMain = offMain && std::this_thread::get_id() != main_;
    if (e) return;
    service->Consent().LoadAndShowFormIfRequired([&](std::optional<ads::FormError> formError) {
      offMain = offMain && std::this_thread::get_id() != main_;
      if (!formError && service->Consent().CanRequestAds()) {
        service->Initialize([&](const ads::AdsService::InitializationStatus&) { initialised.store(true); });
      }
    });
  });
  // The main loop keeps asking meanwhile.
  ASSERT_TRUE(WaitFor([&] {
    (void)service->Consent().CanRequestAds();
    return initialised.load();
  }));
  EXPECT_TRUE(offMain);
  EXPECT_EQ(service->Consent().FormsShown(), 1);
  EXPECT_EQ(service->InitializeCount(), 1);
}

TEST_F(WorkerThreadTest, AnAdLoadedAndClosedOnTheWorkerReachesTheMainLoopWithoutARace) {
  std::mutex held;
  std::shared_ptr<ads::RewardedAd> ad;
  std::atomic<bool> loaded{false};
  // The worker stores the pointer under the lock and only then raises the flag, so a test thread
  // that sees loaded also finds ad filled.
  service->LoadRewarded("unit-r", ads::AdRequest().AddExtra("npa", "1"), [&](auto a, auto) {
    {
      std::lock_guard lock(held);
      ad = std::move(a);
    }
    loaded.store(true, std::memory_order_release);
  });
  ASSERT_TRUE(WaitFor([&] { return loaded.load(std::memory_order_acquire); }));
  std::shared_ptr<ads::RewardedAd> shown;
  {
    std::lock_guard lock(held);
    shown = ad;
  }
  ASSERT_TRUE(shown);
  std::atomic<int> rewards{0}, closes{0};
  shown->SetOnFullScreenContentClosed([&] { closes.fetch_add(1); });
  service->ScriptShow(AdKind::Rewarded, ShowAnswer::Events({ShowEvent::Reward, ShowEvent::Closed, ShowEvent::Closed}));
  shown->Show([&](const ads::Reward&) { rewards.fetch_add(1); });
  // The script sends Reward before the two Closed events, so once closes is 2 the reward has been
  // counted too. A repeated Closed calls the callback again, while the reward stays at 1.
  ASSERT_TRUE(WaitFor([&] {
    (void)shown->CanShow();
    return closes.load() == 2;
  }));
  EXPECT_EQ(rewards.load(), 1);
}

TEST_F(WorkerThreadTest, DestroyRacingTheWorkersEventsIsSafe) {
  for (int round = 0; round < 20; ++round) {
    std::shared_ptr<ads::InterstitialAd> ad;
    service->ScriptLoad(AdKind::Interstitial, LoadAnswer::Success().At(Timing::OnCallerStack()));
    service->LoadInterstitial("unit-i", {}, [&](auto a, auto) { ad = std::move(a); });
    ASSERT_TRUE(ad);
    // Held by value in both callbacks, so an event that comes after this round still has a live
    // counter to add to.
    auto closes = std::make_shared<std::atomic<int>>(0);
    ad->SetOnFullScreenContentClosed([closes] { closes->fetch_add(1); });
    ad->SetOnFullScreenContentFailed([closes](const ads::AdError&) { closes->fetch_add(1); });
    service->ScriptShow(AdKind::Interstitial, ShowAnswer::Events({ShowEvent::Failed, ShowEvent::Closed}));
    ad->Show();
    // Show's two events may fall before, during or after Destroy and the cleared callback, so the
    // count can be 0, 1 or 2 and only the upper bound is checked.
    ad->Destroy();
    ad->SetOnFullScreenContentClosed(nullptr);
    EXPECT_LE(closes->load(), 2);
  }
}

TEST_F(WorkerThreadTest, AWorkerAnswerDueAfterFramesWaitsForThem) {
  std::atomic<bool> answered{false};
  std::atomic<bool> offMain{false};
  service->ScriptLoad(AdKind::Banner, LoadAnswer::Success().At(Timing::OnWorker(2)));
  auto banner = service->CreateBanner("unit-b", ads::AdSize::SmartBanner(), ads::AdPosition::Bottom);
  banner->SetOnLoaded([&] {
    offMain = std::this_thread::get_id() != main_;
    answered = true;
  });
  banner->Load({});
  // DrainWorker returns a running count, so the test compares against this start: unchanged after
  // one frame, one more after the second.
  const int before = service->DrainWorker();
  Frame();
  EXPECT_EQ(service->DrainWorker(), before) << "one frame is not two: the worker has run nothing";
  EXPECT_FALSE(answered);
  Frame();
  EXPECT_EQ(service->DrainWorker(), before + 1);
  EXPECT_TRUE(answered);
  EXPECT_TRUE(offMain);
  EXPECT_TRUE(service->Banner()->loaded);
}

// The answers may stop anywhere from 0 to 200. Each callback holds a copy of the counter, so a use
// count of 1 shows that all of them have been destroyed.
TEST_F(WorkerThreadTest, DestroyingTheServiceStopsTheWorkerMidStream) {
  auto answers = std::make_shared<std::atomic<int>>(0);
  for (int i = 0; i < 200; ++i) {
    service->LoadInterstitial("unit-i", {}, [answers](auto, auto) { answers->fetch_add(1); });
  }
  service.reset();
  const int seen = answers->load();
  EXPECT_LE(seen, 200);
  // The worker is joined, and every answer it had not run went with it: none is left to run.
  EXPECT_EQ(answers.use_count(), 1);
  // The queue belongs to the fixture and outlives the service, so draining it would run an answer
  // left there.
  Frame(2);
  EXPECT_EQ(answers->load(), seen) << "nothing more after the service is gone";
}

}  // namespace
