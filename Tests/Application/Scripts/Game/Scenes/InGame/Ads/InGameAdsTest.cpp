#include <gtest/gtest.h>

#include <functional>

#include "Application/Scripts/Game/System/App/AppLocalizeManager.h"
#include "Platform/Ads/AdKind.h"
#include "Platform/Ads/ConsentUpdateAnswer.h"
#include "Platform/Ads/LoadAnswer.h"
#include "Platform/Ads/ShowAnswer.h"
#include "Tests/Application/Scripts/Game/Scenes/InGame/InGameScreen.h"

namespace {

using ads::AdKind;
using ads::LoadAnswer;
using ads::ShowAnswer;
using ads::Timing;
using ingame_test::InGameScreen;
using testing_support::TestEngine;

// Replay and Top behind every kind of interstitial the network can give: each leads to the next
// game or to the title, and a close that reports from the ads service's own thread is turned
// into that step on the main loop.
TEST(InGameAdsTest, ReplayAndTopFollowEveryInterstitialOutcome) {
  struct Case {
    const char* name;
    std::function<void(TestEngine&)> prepare;
    bool sameStep;  // no ad to wait for: the overlay is down again within the press's frame
    bool waits = false;  // the overlay stays up while the ad still loads
    bool banner = true;  // a banner shows: without consent none ever loads
  };
  const Case cases[] = {
      {"loaded and closed", [](TestEngine&) {}, false},
      {"load failed", [](TestEngine& e) { e.Ads().ScriptLoad(AdKind::Interstitial, LoadAnswer::Failure()); }, true},
      {"ads not allowed", [](TestEngine& e) { e.Ads().Consent().ScriptUpdate(ads::ConsentUpdateAnswer::NoForm(false)); }, true, false, false},
      {"loads late", [](TestEngine& e) { e.Ads().ScriptLoad(AdKind::Interstitial, LoadAnswer::Success().At(Timing::OnMainLoop(300))); },
       false, true},
      {"fails while showing", [](TestEngine& e) { e.Ads().ScriptShow(AdKind::Interstitial, ShowAnswer::Failure()); }, false},
      {"answers from a worker thread",
       [](TestEngine& e) {
         e.Ads().ScriptLoad(AdKind::Interstitial, LoadAnswer::Success().At(Timing::OnWorker(0)));
         e.Ads().ScriptShow(AdKind::Interstitial, ShowAnswer::Close().At(Timing::OnWorker(3)));
       },
       false},
  };
  for (const Case& c : cases) {
    for (const bool top : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (top ? ", Top" : ", Replay"));
      InGameScreen::Setup setup;
      setup.options.ads.autoCloseFrames = 4;
      setup.prepare = c.prepare;
      InGameScreen s(setup);
      s.OpenCover();
      s.PlayToHit(false);

      s.TapButton(top ? "Top" : "Replay");
      EXPECT_FALSE(s.ResultButtonsEnabled());
      EXPECT_FALSE(s.BannerVisible());
      if (c.waits) {
        s.e.Step(30);
        EXPECT_TRUE(s.OverlayUp()) << "held until the ad has loaded";
      }
      if (c.sameStep) {
        EXPECT_FALSE(s.OverlayUp()) << "shown and hidden in the same step";
        s.e.Step();
        if (top) {
          EXPECT_TRUE(AppSceneManager::Instance()->IsChanging()) << "on the next frame";
        } else {
          EXPECT_EQ(s.Header(), AppLocalizeManager::Instance()->StringDataList()->inGame.touchOjisan) << "on the next frame";
        }
      }
      if (top) {
        ASSERT_TRUE(s.e.StepUntil([] { return AppSceneTitle::Instance() && !AppSceneManager::Instance()->IsChanging(); }, 900));
        EXPECT_EQ(s.Saved().AngryCount, 1);
      } else {
        ASSERT_TRUE(s.e.StepUntil([&] { return s.Game().InGameStatus() == AppConst::InGameStatus::Start; }, 900));
        EXPECT_EQ(s.BannerVisible(), c.banner);
        EXPECT_FALSE(s.OverlayUp());
        s.e.StepUntil([&] { return s.CellEnabled(s.G() * s.G() - 1); });
        s.PlayToHit(false);
        EXPECT_EQ(s.Saved().AngryCount, 2) << "and the next game plays to its finish";
      }
    }
  }
}

}  // namespace
