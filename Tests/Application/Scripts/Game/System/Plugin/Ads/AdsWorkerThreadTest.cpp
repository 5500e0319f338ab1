#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Application/Scripts/Game/System/Plugin/Ads/AdsMobInterstitial.h"
#include "Application/Scripts/Game/System/Plugin/Ads/AdsMobReward.h"
#include "Platform/Engine/Objects/Object.h"
#include "Tests/Application/Scripts/Game/System/Plugin/Ads/AdsWrapperFixture.h"

// The service answers on its own thread while the main loop polls, as a phone's would; these
// run under ThreadSanitizer too.
namespace {

using ads::AdKind;
using ads::ShowAnswer;
using ads::Timing;

// Makes the worker thread the default for answers that do not set a timing of their own.
testing_support::TestEngine::Options OnWorker() {
  testing_support::TestEngine::Options options;
  options.ads.timing = Timing::OnWorker();
  return options;
}

// What a screen keeps for an ad's actions: flags only, shared with them.
struct ScreenFlags {
  std::atomic<bool> isAdsClose{false};
  std::atomic<bool> isReward{false};
  // Counts closes and rewards together, so a reward followed by its close gives 2.
  std::atomic<int> actions{0};
};

class AdsWorkerThreadTest : public ads_wrapper_test::AdsWrapperFixture {
 protected:
  AdsWorkerThreadTest() : AdsWrapperFixture(OnWorker()) {}

  // Installs actions that write only to the flags, in place of the timeline notes set by Watch.
  // The lambdas hold the flags by shared_ptr, so the flags live as long as an action that could
  // still write to them.
  template <class Ads>
  std::shared_ptr<Ads> Make(const std::shared_ptr<ScreenFlags>& flags) {
    auto ad = std::make_shared<Ads>();
    ad->IsRequestAds = true;
    ad->IsTrackingEnable = true;
    ad->SetOnClose([flags] {
      // Counted before the flag is published, so a reader that acquires the flag also sees the
      // action in the count.
      flags->actions.fetch_add(1);
      flags->isAdsClose.store(true, std::memory_order_release);
    });
    ad->SetOnComplete([flags] {
      flags->actions.fetch_add(1);
      flags->isReward.store(true, std::memory_order_release);
    });
    return ad;
  }
  // Steps frames, as the main loop would, until the predicate holds; bounded.
  template <class Pred>
  bool StepWhile(Pred settled) {
    // Past this limit the result is false and the caller's ASSERT_TRUE fails, so a lost answer
    // cannot hang the run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The predicate is tried before the first step; a condition that already holds costs no frame.
    while (!settled()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      e.Step();
      // Gives the service's thread time to run between frames.
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }
};

TEST_F(AdsWorkerThreadTest, AShownRewardedAdHandsItsRewardAndCloseToThePerFrameStep) {
  auto flags = std::make_shared<ScreenFlags>();
  auto ad = Make<AdsMobReward>(flags);
  Service().ScriptShow(AdKind::Rewarded, ShowAnswer::RewardThenClose());
  ad->Init();
  ad->Load();
  ASSERT_TRUE(StepWhile([&] { return ad->IsLoaded() || ad->IsFailed(); }));
  ASSERT_TRUE(ad->IsLoaded());
  ad->Show();
  bool rewarded = false;
  ASSERT_TRUE(StepWhile([&] {
    // The exchange reads and clears the flag in one step, so a close is consumed once. Its acquire
    // pairs with the release store in the close action, and the reward flag, stored earlier, is
    // therefore visible on the next line.
    if (!flags->isAdsClose.exchange(false, std::memory_order_acquire)) return false;
    rewarded = flags->isReward.exchange(false, std::memory_order_acquire);
    return true;
  }));
  EXPECT_TRUE(rewarded) << "the reward came before the close";
  ad->Release();
  EXPECT_EQ(flags->actions.load(), 2);
}

TEST_F(AdsWorkerThreadTest, NoActionRunsOnceReleaseHasReturned) {
  for (int round = 0; round < 100; ++round) {
    auto flags = std::make_shared<ScreenFlags>();
    auto ad = Make<AdsMobInterstitial>(flags);
    // The close races the release, and a careless network reports again after it.
    Service().ScriptShow(AdKind::Interstitial,
                         ShowAnswer::Events({ads::ShowEvent::Closed, ads::ShowEvent::Closed}).EvenAfterDestroy());
    ad->Init();
    ad->Load();
    ASSERT_TRUE(StepWhile([&] { return ad->IsLoaded() || ad->IsFailed(); }));
    ad->Show();
    if (round % 2) std::this_thread::sleep_for(std::chrono::microseconds(round * 5));
    ad->Release();
    const int atRelease = flags->actions.load();
    EXPECT_LE(atRelease, 1) << "one close per show";
    if (round % 3 == 0) ad.reset();
    // Whatever the worker still held has run, and what it handed back has had its frames.
    e.Step(2);
    Service().DrainWorker();
    e.Step(2);
    EXPECT_EQ(flags->actions.load(), atRelease) << "round " << round;
  }
}

// What a screen's action does on a phone: change the object tree. Every one must run on the
// main loop, whichever thread the service answered on; ThreadSanitizer and the engine's own
// main-thread check would see it otherwise.
TEST_F(AdsWorkerThreadTest, EveryActionAnAnswerFromTheWorkerHandsBackRunsOnTheMainLoop) {
  struct Case {
    const char* name;
    bool rewarded;
    // None leaves the default answer, with which the ad loads.
    std::optional<ads::LoadAnswer> load;
    std::optional<ShowAnswer> show;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"an interstitial's close", false, std::nullopt, ShowAnswer::Events({ads::ShowEvent::Closed}), {"close"}},
      {"a rewarded ad's reward and close", true, std::nullopt, ShowAnswer::RewardThenClose(), {"complete", "close"}},
      {"a failed load", false, ads::LoadAnswer::Failure().At(Timing::OnWorker()), std::nullopt, {"failed"}},
  };
  const std::thread::id mainThread = std::this_thread::get_id();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Object* screen = e->CreateObject(std::string("Screen ") + c.name);
    std::vector<std::string> ran;
    // Deliberately not atomic, like ran: an action on another thread would be a data race that
    // ThreadSanitizer can report.
    int offMain = 0;
    // Captures ran and offMain by reference, so the wrapper must not run actions once the round is
    // over; the Release at its end sees to that.
    auto note = [&, screen](const std::string& what) {
      if (std::this_thread::get_id() != mainThread) ++offMain;
      ran.push_back(what);
      screen->SetActive(!screen->ActiveSelf());
    };
    std::shared_ptr<AdsBase> ad;
    if (c.rewarded) {
      ad = std::make_shared<AdsMobReward>();
    } else {
      ad = std::make_shared<AdsMobInterstitial>();
    }
    ad->IsRequestAds = true;
    ad->SetOnClose([note] { note("close"); });
    ad->SetOnComplete([note] { note("complete"); });
    ad->SetOnFailed([note](int32_t) { note("failed"); });
    const AdKind kind = c.rewarded ? AdKind::Rewarded : AdKind::Interstitial;
    if (c.load) Service().ScriptLoad(kind, *c.load);
    if (c.show) Service().ScriptShow(kind, *c.show);
    ad->Init();
    ad->Load();
    ASSERT_TRUE(StepWhile([&] { return ad->IsLoaded() || ad->IsFailed(); }));
    if (c.show) ad->Show();
    ASSERT_TRUE(StepWhile([&] { return ran.size() >= c.expected.size(); }));
    // Two more frames, so that an action beyond the expected ones would still land in ran.
    e.Step(2);
    EXPECT_EQ(ran, c.expected);
    EXPECT_EQ(offMain, 0);
    // The object starts active and each action flips it: one action leaves it inactive, two bring
    // it back to active.
    EXPECT_EQ(screen->ActiveSelf(), c.expected.size() % 2 == 0);
    ad->Release();
  }
}

}  // namespace
