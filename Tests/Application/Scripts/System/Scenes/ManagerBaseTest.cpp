/*
 * Runs a minimal manager in a booted game and checks the ad show, dialog creation, back action and
 * set-up wait it inherits. For the ads, Make builds one that notes its events, Show starts the
 * manager's routine, and Watch steps frames while Observe notes changes of overlay and banner. The
 * notes begin with a frame number, which Since turns into frames counted from a test's start, so
 * the expected lists fix order and timing together. Load and show answers are scripted before the
 * ad asks for them.
 */
#include "Application/Scripts/System/Scenes/ManagerBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Application/Scripts/Game/System/Plugin/Ads/AdsMobInterstitial.h"
#include "Application/Scripts/Game/System/Plugin/Ads/AdsMobReward.h"
#include "Application/Scripts/Game/System/UI/Dialog/UIDialogAds.h"
#include "Application/Scripts/System/Utility/AnimatorHelper.h"
#include "Platform/Engine/LogCapture.h"
#include "Tests/Application/Support/BootedGame.h"

namespace {

using ads::AdKind;
using ads::LoadAnswer;
using ads::ShowAnswer;
using ads::ShowEvent;
using ads::Timing;
using Events = std::vector<std::string>;

class TestManager : public ManagerBase {
  ENGINE_COMPONENT(TestManager)

 public:
  void In(Action) override {}
  void Out(Action) override {}
  void InBack(Action) override {}
  void OutBack(Action) override {}
  void SetBack(std::function<void(Action)> back) { backButtonAction = std::move(back); }
};

// A wrapper that notes, as Show is asked of it, whether the overlay and the banner are up.
template <class Base>
class Noting : public Base {
 public:
  std::function<void()> onShow;
  void Show() override {
    if (onShow) onShow();
    Base::Show();
  }
};

class ManagerBaseTest : public game_test::BootedGame {
 protected:
  // The banner gets two frames to come up. Observe then stores that state and Clear drops its
  // note, so each test starts with the banner known to be shown and an empty timeline.
  ManagerBaseTest() {
    manager = e->CreateObject("Manager")->AddComponent<TestManager>();
    ads->AdsMobBanner();
    e.Step(2);
    EXPECT_TRUE(BannerUp());
    Observe();
    e.Events().Clear();
  }

  bool OverlayUp() { return common->LoadingAds()->IsShown(); }
  bool BannerUp() {
    auto banner = e.Ads().Banner();
    return banner && banner->visible && banner->loaded;
  }
  // Notes what changed since the last look.
  void Observe() {
    // A change is noted only when looked for, after the notes made inside the frame itself. That
    // is why "3 show, overlay down" stands before "3 overlay off" although the overlay was already
    // down at the show.
    if (OverlayUp() != overlay) Note((overlay = OverlayUp()) ? "overlay on" : "overlay off");
    if (BannerUp() != banner) Note((banner = BannerUp()) ? "banner shown" : "banner hidden");
  }
  void Watch(int frames) {
    for (int i = 0; i < frames; ++i) {
      e.Step();
      Observe();
    }
  }
  std::shared_ptr<AdsBase> Make(AdKind kind, bool requestAds) {
    std::shared_ptr<AdsBase> ad;
    // The overlay is asked about when Show runs, not when the ad is made.
    auto note = [this] { Note(std::string("show, overlay ") + (OverlayUp() ? "up" : "down")); };
    if (kind == AdKind::Rewarded) {
      auto r = std::make_shared<Noting<AdsMobReward>>();
      // onShow exists only on the Noting type, so it has to be set before the pointer is widened
      // to AdsBase.
      r->onShow = note;
      ad = r;
    } else {
      auto i = std::make_shared<Noting<AdsMobInterstitial>>();
      i->onShow = note;
      ad = i;
    }
    ad->IsRequestAds = requestAds;
    ad->IsTrackingEnable = true;
    ad->SetOnComplete([this] { Note("reward"); });
    return ad;
  }
  void Show(const std::shared_ptr<AdsBase>& ad) {
    manager->StartRoutine(manager->AdsMobShow(ad, [this] { Note("close"); }));
    // The routine runs up to its first wait inside StartRoutine; looking right away puts those
    // changes on frame 0.
    Observe();
  }
  // The timeline with frames counted from start.
  Events Since(uint64_t start) {
    Events out;
    for (const std::string& n : Noted()) {
      // With start 12, the note "15 close" becomes "3 close", and a note from frame 11 is dropped.
      const uint64_t frame = std::stoull(n.substr(0, n.find(' ')));
      if (frame >= start) out.push_back(std::to_string(frame - start) + n.substr(n.find(' ')));
    }
    return out;
  }

  TestManager* manager = nullptr;
  bool overlay = false;
  bool banner = false;
};

TEST_F(ManagerBaseTest, AdsMobShowEndsInOneCloseWhateverBecomesOfTheAd) {
  struct Case {
    const char* name;
    AdKind kind;
    bool requestAds;
    std::optional<LoadAnswer> pending;  // none: loaded before the show
    ShowAnswer show;
    Events events;
  };
  // The close comes two frames after the show: at frame 2 for an ad already loaded, at frame 5 for
  // one that loads at frame 3.
  const ShowAnswer close = ShowAnswer::Close().At(Timing::OnMainLoop(2));
  const Case cases[] = {
      {"loaded: overlay on and off and the show in the starting frame", AdKind::Interstitial, true, std::nullopt, close,
       {"0 show, overlay down", "0 banner hidden", "2 close"}},
      {"ads may not be requested: closed at once, no show", AdKind::Interstitial, false, std::nullopt, close,
       {"0 close", "0 banner hidden"}},
      {"load pending: polled each frame until it loads", AdKind::Interstitial, true, LoadAnswer::Success().At(Timing::OnMainLoop(3)),
       close, {"0 overlay on", "0 banner hidden", "3 show, overlay down", "3 overlay off", "5 close"}},
      {"load pending, then failed", AdKind::Interstitial, true, LoadAnswer::Failure().At(Timing::OnMainLoop(2)), close,
       {"0 overlay on", "0 banner hidden", "2 close", "2 overlay off"}},
      {"the show fails", AdKind::Interstitial, true, std::nullopt, ShowAnswer::Failure(),
       {"0 show, overlay down", "0 banner hidden", "1 close"}},
      {"the show fails and the service still reports a close", AdKind::Interstitial, true, std::nullopt,
       ShowAnswer::Events({ShowEvent::Failed, ShowEvent::Closed}), {"0 show, overlay down", "0 banner hidden", "1 close"}},
      {"the service cannot show its ad", AdKind::Interstitial, true, LoadAnswer::Success().NotShowable(), close,
       {"0 overlay on", "0 banner hidden", "1 show, overlay down", "1 close", "1 overlay off"}},
      {"reward, then close", AdKind::Rewarded, true, std::nullopt, ShowAnswer::RewardThenClose(),
       {"0 show, overlay down", "0 banner hidden", "1 reward", "1 close"}},
      {"closed before the reward", AdKind::Rewarded, true, std::nullopt, ShowAnswer::CloseWithoutReward(),
       {"0 show, overlay down", "0 banner hidden", "1 close"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before left the banner hidden. Showing it again and observing that resets the
    // remembered state, without which "banner hidden" would not be noted a second time.
    ads->AdsMobBannerShow();
    Observe();
    auto ad = Make(c.kind, c.requestAds);
    // Only what is asked for takes a script, or the next case would find it.
    const LoadAnswer load = c.pending.value_or(LoadAnswer::Success().At(Timing::OnCallerStack()));
    if (c.requestAds) e.Ads().ScriptLoad(c.kind, load);
    if (c.requestAds && load.loaded && load.canShow) e.Ads().ScriptShow(c.kind, c.show);
    ad->Init();
    ad->Load();
    e.Events().Clear();
    const uint64_t start = e->FrameCount();
    Show(ad);
    // The longest case closes at frame 5; the sixth frame leaves room to catch a second close.
    Watch(6);
    EXPECT_EQ(Since(start), c.events);
    EXPECT_FALSE(BannerUp()) << "AdsMobShow leaves the banner hidden";
    ad->Release();
  }
}

TEST_F(ManagerBaseTest, ALoadedAdStillDrivesTheOverlaysAnimationForItsOneFrame) {
  auto ad = Make(AdKind::Interstitial, true);
  e.Ads().ScriptLoad(AdKind::Interstitial, LoadAnswer::Success().At(Timing::OnCallerStack()));
  ad->Init();
  ad->Load();
  Show(ad);
  // The overlay went up and down within the starting frame, too briefly for Observe, but the
  // driver left on its object shows that the animation was played.
  AnimatorHelper* driver = common->LoadingAds()->Owner().GetComponent<AnimatorHelper>();
  ASSERT_NE(driver, nullptr) << "the overlay was played";
  EXPECT_EQ(driver->ClipName(), "Normal");
  EXPECT_FALSE(OverlayUp());
}

TEST_F(ManagerBaseTest, ASecondShowOnTheSameAdReplacesTheCloseAction) {
  auto ad = Make(AdKind::Interstitial, true);
  // A load that is never answered keeps both routines polling, so no close comes from the ad
  // itself and the action can be called by hand.
  e.Ads().ScriptLoad(AdKind::Interstitial, LoadAnswer::Never());
  ad->Init();
  ad->Load();
  manager->StartRoutine(manager->AdsMobShow(ad, [this] { Note("first"); }));
  manager->StartRoutine(manager->AdsMobShow(ad, [this] { Note("second"); }));
  ad->OnClose()();
  EXPECT_EQ(Since(e->FrameCount()), (Events{"0 second"}));
}

TEST_F(ManagerBaseTest, AnAdReleasedWhileShownReachesTheScreenNoMore) {
  auto ad = Make(AdKind::Rewarded, true);
  e.Ads().ScriptLoad(AdKind::Rewarded, LoadAnswer::Success().At(Timing::OnCallerStack()));
  // Reward and close are due at frame 2 and are sent even after the ad is destroyed. The release
  // at frame 1 falls between the show and these events, so it is the wrapper that must hold them
  // back.
  e.Ads().ScriptShow(AdKind::Rewarded, ShowAnswer::RewardThenClose().At(Timing::OnMainLoop(2)).EvenAfterDestroy());
  ad->Init();
  ad->Load();
  const uint64_t start = e->FrameCount();
  Show(ad);
  e.Step();
  ad->Release();
  Watch(4);
  EXPECT_EQ(Since(start), (Events{"0 show, overlay down", "0 banner hidden"}));
}

TEST_F(ManagerBaseTest, AnUnloadedScreenEndsItsPollingWithoutAClose) {
  auto ad = Make(AdKind::Interstitial, true);
  e.Ads().ScriptLoad(AdKind::Interstitial, LoadAnswer::Success().At(Timing::OnMainLoop(3)));
  ad->Init();
  ad->Load();
  const uint64_t start = e->FrameCount();
  Show(ad);
  e.Step();
  // The manager goes at frame 1, two frames before the load succeeds, while its routine is still
  // polling.
  e->Destroy(&manager->Owner());
  Watch(5);
  for (const std::string& n : Since(start)) EXPECT_EQ(n.find("close"), std::string::npos) << "the routine went with its manager";
  // The test still holds the ad, so the load can finish at frame 3 without the manager.
  EXPECT_EQ(ad->Status(), AdsBase::LoadStatus::Success) << "the load itself went on";
}

TEST_F(ManagerBaseTest, CreateDialogHandsOverANewHiddenDialogUnderTheParentOneFrameLater) {
  engine::Object* parent = game_test::TitleRoot::Instance()->GetCanvas(AppScene::Layer::UI);
  std::vector<engine::Ref<UIDialogAds>> got;
  auto take = [this, &got](UIDialogAds* dialog) {
    Note("dialog");
    got.emplace_back(dialog);
  };
  const uint64_t start = e->FrameCount();
  manager->StartRoutine(manager->CreateDialog(take, parent));
  // Noted after StartRoutine has returned, this shows that the action was not run within the call.
  Note("asked");
  // Looked up before the second call, after which two children may carry this name.
  engine::Object* made = parent->Find("UIDialogAds");
  ASSERT_NE(made, nullptr) << "made at once under the parent, named after its template";
  EXPECT_FALSE(made->ActiveSelf()) << "a new dialog hides itself";
  e.Step();
  // Asked for at frame 1 and handed over at frame 2: the one-frame wait applies to each call.
  manager->StartRoutine(manager->CreateDialog(take, parent));
  e.Step();
  EXPECT_EQ(Since(start), (Events{"0 asked", "1 dialog", "2 dialog"}));
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(&got[0]->Owner(), made);
  EXPECT_NE(got[0], got[1]) << "every call makes a new one";
  EXPECT_EQ(got[1]->Owner().Parent(), parent);
}

TEST_F(ManagerBaseTest, CreateDialogWithoutItsRequiredActionMakesNothing) {
  engine::Object* parent = game_test::TitleRoot::Instance()->GetCanvas(AppScene::Layer::UI);
  engine::LogCapture log;
  manager->StartRoutine(manager->CreateDialog(nullptr, parent));
  e.Step();
  // The missing action is refused before anything is created, so no unused dialog stays under the
  // parent.
  EXPECT_EQ(parent->Find("UIDialogAds"), nullptr);
  EXPECT_EQ(log.Count("CreateDialog needs"), 1);
}

TEST_F(ManagerBaseTest, BackButtonActionRunsTheSetActionWithItsArgument) {
  manager->BackButtonAction([this] { Note("never"); });
  EXPECT_TRUE(Noted().empty()) << "nothing set: nothing runs";
  // The set action receives the caller's action and decides when to run it, hence "back" before
  // "then".
  manager->SetBack([this](std::function<void()> then) {
    Note("back");
    then();
  });
  manager->BackButtonAction([this] { Note("then"); });
  EXPECT_EQ(Since(e->FrameCount()), (Events{"0 back", "0 then"}));
}

TEST_F(ManagerBaseTest, TheBaseSetUpWaitsOneFrame) {
  const uint64_t start = e->FrameCount();
  // The pointers are parameters rather than captures: a coroutine copies its parameters into its
  // frame, while captures stay in the lambda object and are lost with it.
  auto setUp = [](ManagerBase* m, testing_support::Timeline* t) -> engine::Routine {
    co_await m->OnAwake();
    t->Add("set up");
  };
  manager->StartRoutine(setUp(manager, &e.Events()));
  Watch(2);
  EXPECT_EQ(Since(start), (Events{"1 set up"}));
}

}  // namespace
