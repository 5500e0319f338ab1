/*
 * Plays interstitial and rewarded ads through load, show and destroy, and compares the events they
 * report with their frame numbers. ScriptLoad and ScriptShow set answers by ad kind, and a Timing
 * decides when an answer arrives. A show needs an ad whose load has already answered, which is why
 * the fixture's helpers load on the caller's stack and attach the handlers before handing the ad
 * over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/LogCapture.h"
#include "Tests/Platform/Ads/AdsFixture.h"

namespace {

using ads::AdError;
using ads::AdKind;
using ads::LoadAnswer;
using ads::ShowAnswer;
using ads::ShowEvent;
using ads::Timing;
using Events = std::vector<std::string>;

class FullScreenAdTest : public ads_test::AdsFixture {
 protected:
  void Show(const std::shared_ptr<ads::RewardedAd>& ad) {
    ad->Show([this](const ads::Reward& r) { Note("reward " + std::to_string(r.amount)); });
  }
};

TEST_F(FullScreenAdTest, ALoadAnswersWithAnAdOrAnErrorWhenItsTimingIsDue) {
  struct Case {
    const char* name;
    LoadAnswer answer;
    Events events;
  };
  // Loads are asked in frame 0, so OnMainLoop(3) answers in frame 3. OnMainLoop(0) is raised to
  // the next frame; of these timings, the caller's stack alone answers in frame 0, before
  // LoadInterstitial returns.
  const Case cases[] = {
      {"on the caller's stack", LoadAnswer::Success().At(Timing::OnCallerStack()), {"0 ad can show"}},
      {"next frame by default", LoadAnswer::Success(), {"1 ad can show"}},
      {"after three frames", LoadAnswer::Success().At(Timing::OnMainLoop(3)), {"3 ad can show"}},
      {"main loop is never sooner than the next frame", LoadAnswer::Success().At(Timing::OnMainLoop(0)),
       {"1 ad can show"}},
      {"failure", LoadAnswer::Failure(), {"1 error 3"}},
      {"an ad that will not show", LoadAnswer::Success().NotShowable(), {"1 ad cannot show"}},
      {"never", LoadAnswer::Never(), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset({});
    service->ScriptLoad(AdKind::Interstitial, c.answer);
    service->LoadInterstitial("unit-i", {}, [this](std::shared_ptr<ads::InterstitialAd> ad, std::optional<AdError> e) {
      // Compares two bools, so it fails when both are there and also when neither is.
      EXPECT_NE(!ad, !e) << "an ad or an error, never both";
      if (ad) Note(ad->CanShow() ? "ad can show" : "ad cannot show");
      if (e) Note("error " + std::to_string(e->code));
    });
    Frame(5);
    EXPECT_EQ(Noted(), c.events);
  }
}

TEST_F(FullScreenAdTest, EveryRequestIsLoggedWithItsUnitIdAndExtrasAndScriptsGoByKind) {
  // The interstitial load comes first but must leave this failure for the rewarded one.
  service->ScriptLoad(AdKind::Rewarded, LoadAnswer::Failure());
  service->LoadInterstitial("unit-i", ads::AdRequest().AddExtra("npa", "1"), [this](auto ad, auto) {
    Note(ad ? "interstitial" : "no interstitial");
  });
  service->LoadRewarded("unit-r", {}, [this](auto ad, auto) { Note(ad ? "rewarded" : "no rewarded"); });
  Frame();
  EXPECT_EQ(Noted(), (Events{"1 interstitial", "1 no rewarded"}));
  using Record = ads::AdsService::RequestRecord;
  EXPECT_EQ(service->Requests(), (std::vector<Record>{{AdKind::Interstitial, "unit-i", {{"npa", "1"}}},
                                                      {AdKind::Rewarded, "unit-r", {}}}));
}

TEST_F(FullScreenAdTest, AlwaysFailingAdsFailEveryUnscriptedLoad) {
  ads::AdsService::Settings settings;
  settings.alwaysFail = true;
  Reset(settings);
  service->LoadInterstitial("unit-i", {}, [this](auto ad, auto e) { Note(ad ? "ad" : "error " + e->message); });
  service->LoadRewarded("unit-r", {}, [this](auto ad, auto) { Note(ad ? "ad" : "no ad"); });
  Frame();
  EXPECT_EQ(Noted(), (Events{"1 error no ad to show", "1 no ad"}));
}

TEST_F(FullScreenAdTest, AShowReportsItsScriptedEventsInOrder) {
  struct Case {
    const char* name;
    AdKind kind;
    ShowAnswer answer;
    Events events;
  };
  // Events of one show share a frame and keep their scripted order, repeats included, so handlers
  // may hear a close twice or a close after a failure. A Reward event is passed over for an
  // interstitial, whose Show() takes no reward callback.
  const Case cases[] = {
      {"close", AdKind::Interstitial, ShowAnswer::Close(), {"1 closed"}},
      {"reward then close", AdKind::Rewarded, ShowAnswer::RewardThenClose(), {"1 reward 1", "1 closed"}},
      {"close without reward", AdKind::Rewarded, ShowAnswer::CloseWithoutReward(), {"1 closed"}},
      {"show failure", AdKind::Rewarded, ShowAnswer::Failure(), {"1 failed 0"}},
      {"failure and close both", AdKind::Interstitial, ShowAnswer::Events({ShowEvent::Failed, ShowEvent::Closed}),
       {"1 failed 0", "1 closed"}},
      {"duplicate close", AdKind::Interstitial, ShowAnswer::Events({ShowEvent::Closed, ShowEvent::Closed}),
       {"1 closed", "1 closed"}},
      {"duplicate reward", AdKind::Rewarded,
       ShowAnswer::Events({ShowEvent::Reward, ShowEvent::Reward, ShowEvent::Closed}),
       {"1 reward 1", "1 reward 1", "1 closed"}},
      {"an interstitial has no reward", AdKind::Interstitial, ShowAnswer::RewardThenClose(), {"1 closed"}},
      {"on the caller's stack", AdKind::Interstitial, ShowAnswer::Close().At(Timing::OnCallerStack()),
       {"0 closed"}},
      {"closed after four frames", AdKind::Rewarded, ShowAnswer::RewardThenClose().At(Timing::OnMainLoop(4)),
       {"4 reward 1", "4 closed"}},
      {"never closed", AdKind::Interstitial, ShowAnswer::Close().At(Timing::Never()), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset({});
    service->ScriptShow(c.kind, c.answer);
    if (c.kind == AdKind::Rewarded) {
      auto ad = LoadRewardedNow();
      Show(ad);
      // Checked before a frame has run: the ad is spent when Show() is called, not when its close
      // is reported.
      EXPECT_FALSE(ad->CanShow()) << "spent by its show";
    } else {
      auto ad = LoadInterstitialNow();
      ad->Show();
      EXPECT_FALSE(ad->CanShow()) << "spent by its show";
    }
    Frame(5);
    EXPECT_EQ(Noted(), c.events);
  }
}

TEST_F(FullScreenAdTest, AShowThatCannotStartReportsTheFailedEvent) {
  // LoadInterstitialNow() would script a showable answer of its own, so the load is written out
  // here. Answering on the caller's stack sets unshowable before the lines below read it.
  service->ScriptLoad(AdKind::Interstitial, LoadAnswer::Success().NotShowable().At(Timing::OnCallerStack()));
  std::shared_ptr<ads::InterstitialAd> unshowable;
  service->LoadInterstitial("unit-i", {}, [&](auto ad, auto) { unshowable = Loaded(std::move(ad)); });
  ASSERT_TRUE(unshowable);
  EXPECT_FALSE(unshowable->CanShow());
  unshowable->Show();
  Frame();
  service->ScriptShow(AdKind::Interstitial, ShowAnswer::Close());
  auto twice = LoadInterstitialNow();
  twice->Show();
  twice->Show();
  Frame();
  // Code 4 marks a show that could not start, against 0 for the scripted failures above. The
  // refused second show does not disturb the close of the first and is reported after it, in the
  // same frame.
  EXPECT_EQ(Noted(), (Events{"1 failed 4", "2 closed", "2 failed 4"})) << "an ad is spent by its first show";
}

TEST_F(FullScreenAdTest, DestroyDropsWhatTheAdStillHadToReportUnlessTheNetworkIsCareless) {
  service->ScriptShow(AdKind::Rewarded, ShowAnswer::RewardThenClose().At(Timing::OnMainLoop(3)));
  auto quiet = LoadRewardedNow();
  Show(quiet);
  Frame();
  // Shown in frame 0 with events due in frame 3, but destroyed in frame 1; the three frames that
  // follow pass the due time with nothing noted.
  quiet->Destroy();
  EXPECT_TRUE(quiet->IsDestroyed());
  EXPECT_FALSE(quiet->CanShow());
  Frame(3);
  EXPECT_TRUE(Noted().empty());

  service->ScriptShow(AdKind::Rewarded, ShowAnswer::RewardThenClose().At(Timing::OnMainLoop(3)).EvenAfterDestroy());
  auto careless = LoadRewardedNow();
  Show(careless);
  careless->Destroy();
  // Shown in frame 4 and due three frames later, so the events carry a 7 and arrive although the
  // ad was destroyed.
  Frame(3);
  EXPECT_EQ(Noted(), (Events{"7 reward 1", "7 closed"}));
}

TEST_F(FullScreenAdTest, AShowOfADestroyedAdReportsNothingAndIsLogged) {
  auto ad = LoadInterstitialNow();
  ad->Destroy();
  // Unlike a spent or unshowable ad, a destroyed one gives no failed event, so the log line is
  // what tells of the show. The capture starts after Destroy() and covers the show alone.
  engine::LogCapture log;
  ad->Show();
  Frame(2);
  EXPECT_TRUE(Noted().empty());
  EXPECT_EQ(log.Count("show asked of a destroyed interstitial ad"), 1);
}

TEST_F(FullScreenAdTest, AnAdThatOutlivesItsServiceDoesNothing) {
  auto ad = LoadInterstitialNow();
  service->ScriptShow(AdKind::Interstitial, ShowAnswer::Close());
  // Holding an ad does not keep its service alive. Once the service is gone, Show() gives neither
  // the scripted close nor a failed event, and Destroy() can still be called.
  service.reset();
  ad->Show();
  ad->Destroy();
  Frame(2);
  EXPECT_TRUE(Noted().empty());
}

}  // namespace
