/*
 * Drives the interstitial and the rewarded wrapper through load, show and release, and compares
 * the timeline of actions with what each scripted answer should lead to. The central rule is that
 * a show ends in one close, whether the ad closed, failed or could not be shown at all, so a
 * caller can wait for the close alone. The remaining tests check that a released or destroyed
 * wrapper goes silent and that a second load takes the place of the first. Events read "<frame>
 * <action>", so they also fix when an action ran.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Application/Scripts/Game/System/Plugin/Ads/AdsMobInterstitial.h"
#include "Application/Scripts/Game/System/Plugin/Ads/AdsMobReward.h"
#include "Tests/Application/Scripts/Game/System/Plugin/Ads/AdsWrapperFixture.h"

// The interstitial and the rewarded wrapper: loads, shows and what each reports.
namespace {

using ads::AdKind;
using ads::LoadAnswer;
using ads::ShowAnswer;
using ads::ShowEvent;
using ads::Timing;
using Events = std::vector<std::string>;
using Status = AdsBase::LoadStatus;

class AdsMobFullScreenTest : public ads_wrapper_test::AdsWrapperFixture {
 protected:
  // This overload hides the fixture's Make template, which is why the calls below name
  // AdsWrapperFixture.
  std::shared_ptr<AdsBase> Make(AdKind kind, bool requestAds = true) {
    if (kind == AdKind::Rewarded) return AdsWrapperFixture::Make<AdsMobReward>(requestAds);
    return AdsWrapperFixture::Make<AdsMobInterstitial>(requestAds);
  }
  // A wrapper whose ad arrived in frame 0, on the caller's stack.
  std::shared_ptr<AdsBase> Loaded(AdKind kind, LoadAnswer answer = LoadAnswer::Success()) {
    auto ad = Make(kind);
    // Scripted before Load, which then receives the answer before it returns; callers can go
    // straight to Show without stepping a frame.
    Service().ScriptLoad(kind, answer.At(Timing::OnCallerStack()));
    ad->Init();
    ad->Load();
    return ad;
  }
};

TEST_F(AdsMobFullScreenTest, EveryShowEndsInOneCloseWhateverTheServiceReports) {
  struct Case {
    const char* name;
    AdKind kind;
    LoadAnswer load;
    std::optional<ShowAnswer> show;  // none: the service is never asked
    // Frames are counted from the start of the case. A close in frame 0 ran inside Show itself,
    // while a close in frame 1 followed an answer from the service one frame later.
    Events events;                   // after "0 loaded"
    Status status;
  };
  const LoadAnswer ok = LoadAnswer::Success();
  // The rows with two events pin down the order. A failure brings its own close, so a Closed after
  // it adds nothing; once closed, a later Failed or second Closed is ignored and the status stays
  // Success.
  const Case cases[] = {
      {"closed", AdKind::Interstitial, ok, ShowAnswer::Close(), {"1 close"}, Status::Success},
      {"the service says it cannot show", AdKind::Interstitial, ok.NotShowable(), std::nullopt, {"0 close"}, Status::Failed},
      {"show failed", AdKind::Interstitial, ok, ShowAnswer::Failure(), {"1 failed 1", "1 close"}, Status::Failed},
      {"show failed, then closed", AdKind::Interstitial, ok, ShowAnswer::Events({ShowEvent::Failed, ShowEvent::Closed}),
       {"1 failed 1", "1 close"}, Status::Failed},
      {"closed, then failed", AdKind::Interstitial, ok, ShowAnswer::Events({ShowEvent::Closed, ShowEvent::Failed}),
       {"1 close"}, Status::Success},
      {"closed twice", AdKind::Interstitial, ok, ShowAnswer::Events({ShowEvent::Closed, ShowEvent::Closed}), {"1 close"},
       Status::Success},
      {"reward, then closed", AdKind::Rewarded, ok, ShowAnswer::RewardThenClose(), {"1 complete", "1 close"}, Status::Success},
      {"closed before the reward", AdKind::Rewarded, ok, ShowAnswer::CloseWithoutReward(), {"1 close"}, Status::Success},
      {"rewarded ad failed to show", AdKind::Rewarded, ok, ShowAnswer::Failure(), {"1 failed 1", "1 close"}, Status::Failed},
      {"rewarded ad the service cannot show", AdKind::Rewarded, ok.NotShowable(), std::nullopt, {"0 close"}, Status::Failed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The timeline is shared by the cases, so the notes of the one before have to go first.
    e.Events().Clear();
    if (c.show) Service().ScriptShow(c.kind, *c.show);
    auto ad = Loaded(c.kind, c.load);
    ad->Show();
    e.Step(3);
    Events expected{"0 loaded"};
    expected.insert(expected.end(), c.events.begin(), c.events.end());
    // Frames go on between cases; compare them from this case's start.
    Events noted;
    // Load and Show ran just before the three steps, so this is the frame they ran in. The second
    // case, for example, starts at frame 3, and an event noted there in frame 4 would become 1.
    const uint64_t start = e->FrameCount() - 3;
    for (const std::string& n : Noted()) {
      const uint64_t frame = std::stoull(n.substr(0, n.find(' ')));
      // The rest is cut from the space onwards, so "4 close" with a start of 3 gives "1 close".
      noted.push_back(std::to_string(frame - start) + n.substr(n.find(' ')));
    }
    EXPECT_EQ(noted, expected);
    EXPECT_EQ(ad->Status(), c.status);
    ad->Release();
  }
}

TEST_F(AdsMobFullScreenTest, AShowWithNothingToShowFailsAndClosesAtOnce) {
  for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
    SCOPED_TRACE(ads::AdKindName(kind));
    e.Events().Clear();
    auto fresh = Make(kind);
    fresh->Init();
    fresh->Show();
    // No frame is stepped in this test, so the 0 holds for both kinds and shows that the close
    // runs within Show.
    EXPECT_EQ(Noted(), Events{"0 close"}) << "nothing was loaded";
    EXPECT_EQ(fresh->Status(), Status::Failed);

    e.Events().Clear();
    auto released = Loaded(kind);
    released->Release();
    released->Release();  // harmless
    EXPECT_EQ(released->Status(), Status::Success) << "Release leaves the status";
    released->Show();
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(Noted(), (Events{"0 loaded", "0 close"}));
    EXPECT_EQ(released->Status(), Status::Failed);

    e.Events().Clear();
    auto barred = Make(kind, false);
    barred->Init();
    barred->Load();
    barred->Show();
    EXPECT_EQ(Noted(), Events{"0 close"}) << "ads may not be requested";
  }
  // One request per kind comes from Loaded; fresh never calls Load, and the Load of barred asks
  // for nothing.
  EXPECT_EQ(Requests().size(), 2u) << "only the two requestable loads reached the service";
}

TEST_F(AdsMobFullScreenTest, AHiddenInterstitialCannotBeShown) {
  auto ad = Loaded(AdKind::Interstitial);
  ad->Hide();
  ad->Show();
  // The ad had loaded, yet after Hide the show ends as if there were nothing to show: a close at
  // once and the status Failed.
  EXPECT_EQ(Noted(), (Events{"0 loaded", "0 close"}));
  EXPECT_EQ(ad->Status(), Status::Failed);
}

TEST_F(AdsMobFullScreenTest, AnAdReleasedOrDroppedReportsNothingMore) {
  for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded}) {
    SCOPED_TRACE(ads::AdKindName(kind));
    e.Events().Clear();
    // The second kind does not begin at frame 0, because the first has stepped four frames, so the
    // expected events use the current frame.
    const std::string start = std::to_string(e->FrameCount());
    // A load still on its way when the wrapper lets go.
    Service().ScriptLoad(kind, LoadAnswer::Success().At(Timing::OnMainLoop(2)));
    auto pending = Make(kind);
    pending->Init();
    pending->Load();
    // Released before frame two of the wait, so the answer finds no taker and the status stays
    // None.
    pending->Release();
    // A careless network that reports the show after the ad was destroyed.
    Service().ScriptShow(kind, ShowAnswer::RewardThenClose().At(Timing::OnMainLoop(2)).EvenAfterDestroy());
    auto shown = Loaded(kind);
    shown->Show();
    shown->Release();
    // A wrapper that goes while its show is still to report.
    Service().ScriptShow(kind, ShowAnswer::RewardThenClose().At(Timing::OnMainLoop(2)).EvenAfterDestroy());
    auto dropped = Loaded(kind);
    dropped->Show();
    // The last reference goes without a Release, so destroying the wrapper has to silence the
    // reports as well.
    dropped.reset();
    // Four frames go past the two that the load and both shows wait, so a stray report would have
    // been noted by now.
    e.Step(4);
    // Both notes come from Loaded, for shown and for dropped; pending adds none.
    EXPECT_EQ(Noted(), (Events{start + " loaded", start + " loaded"})) << "only the two loads before the releases";
    EXPECT_EQ(pending->Status(), Status::None);
    EXPECT_EQ(shown->Status(), Status::Success);
  }
}

TEST_F(AdsMobFullScreenTest, ANewLoadReplacesTheAdAndIgnoresTheOneBefore) {
  auto ad = Make(AdKind::Interstitial);
  // Scripted answers are used in the order given: the first Load gets the failure due in frame 3,
  // the second the success due in frame 1. The stale answer thus arrives last, where it could
  // overwrite the good status.
  Service().ScriptLoad(AdKind::Interstitial, LoadAnswer::Failure().At(Timing::OnMainLoop(3)));
  Service().ScriptLoad(AdKind::Interstitial, LoadAnswer::Success().At(Timing::OnMainLoop(1)));
  ad->Init();
  ad->Load();
  ad->Load();
  // Steps past frame 3, so that the late failure has had its chance to arrive.
  e.Step(4);
  EXPECT_EQ(Noted(), Events{"1 loaded"}) << "the first load's late failure is not this ad's";
  EXPECT_TRUE(ad->IsLoaded());
}

}  // namespace
