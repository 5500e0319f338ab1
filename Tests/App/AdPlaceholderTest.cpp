/*
 * Drives the placeholder ads through the scripted ad service of a headless engine and checks what
 * the player sees and can click. Each test loads an ad or a banner, steps the engine so that the
 * presenter can react, then looks at the full-screen view or the strip. Taps go through the event
 * system, so hit order and blocking are tested as well as visibility.
 */
#include "App/AdPlaceholderPresenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "App/AdBannerStrip.h"
#include "App/AdPlaceholderScreen.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/EventSystem.h"
#include "Platform/Engine/UI/Image.h"
#include "Tests/Support/TestEngine.h"

namespace {

using ads::AdKind;
using ads::LoadAnswer;
using ads::Timing;

class AdPlaceholderTest : public ::testing::Test {
 protected:
  // The tests tap, so an EventSystem is created along with the presenter. Install must run before
  // the two lookups, as it brings in the AdsPlaceholder object that carries both components. The
  // pointers do not own them; they are valid only while the engine e lives.
  AdPlaceholderTest() {
    e->CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
    AdPlaceholderPresenter::Install(*e, e.Ads());
    screen = e.Find("AdsPlaceholder").GetComponent<AdPlaceholderScreen>();
    strip = e.Find("AdsPlaceholder").GetComponent<AdBannerStrip>();
  }

  testing_support::TestEngine e;
  AdPlaceholderScreen* screen = nullptr;
  AdBannerStrip* strip = nullptr;
};

TEST_F(AdPlaceholderTest, AFullScreenAdWaitsForAClickAndARewardedOneCountsAsWatched) {
  std::shared_ptr<ads::RewardedAd> ad;
  // Timing::OnCallerStack makes the load answer inside LoadRewarded itself, so ad is already set
  // on the next line without a step.
  e.Ads().ScriptLoad(AdKind::Rewarded, LoadAnswer::Success().At(Timing::OnCallerStack()));
  e.Ads().LoadRewarded("unit", {}, [&](auto a, auto) { ad = std::move(a); });
  ASSERT_TRUE(ad);
  std::vector<std::string> events;
  ad->SetOnFullScreenContentClosed([&] { events.push_back("closed"); });
  ad->Show([&](const ads::Reward&) { events.push_back("reward"); });
  // Many steps without a tap show that neither the screen nor the reward depends on time passing.
  e.Step(200);
  EXPECT_TRUE(screen->IsShown()) << "no time limit: the player closes it";
  EXPECT_TRUE(events.empty());
  e.Tap("AdsPlaceholder/AdScreen");
  e.Step(2);
  EXPECT_FALSE(screen->IsShown());
  // The order is part of the check: the reward comes before the closed event, and both come from
  // the one tap.
  EXPECT_EQ(events, (std::vector<std::string>{"reward", "closed"}));
  // Taps a bare point, since the screen is no longer there to be tapped by name. The count staying
  // at 2 shows that neither callback ran again.
  e.Headless().Tap({320, 568});
  e.Step(2);
  EXPECT_EQ(events.size(), 2u) << "a hidden screen takes no clicks";
}

TEST_F(AdPlaceholderTest, TheStripShowsWhileTheNewestBannerIsVisibleAndHoldsAnAd) {
  auto view = e.Ads().CreateBanner("unit", ads::AdSize::PortraitAnchoredAdaptive(320), ads::AdPosition::Bottom);
  e.Step();
  EXPECT_FALSE(strip->IsShown()) << "an empty view draws nothing";
  view->Load({});
  e.Step(2);
  EXPECT_TRUE(strip->IsShown());
  const engine::Object& shown = e.Find("AdsPlaceholder/AdBanner");
  EXPECT_EQ(shown.Rect().pivot.y, 0.0f) << "at the bottom";
  // The strip is twice the ad's own height: an adaptive banner 320 wide is 50 high, so the strip
  // measures 100.
  EXPECT_EQ(shown.Rect().sizeDelta.y, 2.0f * ads::AdSize::PortraitAnchoredAdaptive(320).Height());
  view->Hide();
  e.Step();
  EXPECT_FALSE(strip->IsShown());
  view->Show();
  e.Step();
  EXPECT_TRUE(strip->IsShown());
  view->Destroy();
  e.Step();
  EXPECT_FALSE(strip->IsShown());
}

TEST_F(AdPlaceholderTest, ATapOnTheBannerStaysOnItAndReachesNothingUnderIt) {
  engine::Object* canvas = e->CreateObject("Game");
  canvas->AddComponent<engine::Canvas>();
  engine::Object* button = e->CreateObject("Button", canvas);
  // Stretched along the bottom edge and 300 high, the button reaches well above the strip, which
  // covers only its lowest 100. One button can thus be tapped both under the strip and beside it.
  button->Rect().anchorMin = {0, 0};
  button->Rect().anchorMax = {1, 0};
  button->Rect().pivot = {0.5f, 0};
  button->Rect().sizeDelta = {0, 300};
  button->AddComponent<engine::Image>();
  int clicks = 0;
  button->AddComponent<engine::Button>()->AddListener([&clicks] { ++clicks; });
  auto view = e.Ads().CreateBanner("unit", ads::AdSize::PortraitAnchoredAdaptive(320), ads::AdPosition::Bottom);
  view->Load({});
  e.Step(2);
  ASSERT_TRUE(strip->IsShown());
  e.Tap("AdsPlaceholder/AdBanner");
  EXPECT_EQ(clicks, 0);
  // Height 250 lies between the strip's top at 100 and the button's at 300. This click proves the
  // button works, so the 0 before it was the strip's doing.
  e.Headless().Tap({320, 250});  // above the strip
  e.Step();
  EXPECT_EQ(clicks, 1);
}

// The stand-ins are ours, so they speak the game's language: the hint and the kind of ad on
// the screen, and the banner strip's caption.
TEST(AdPlaceholderWordsTest, TheScreenAndTheStripSpeakTheGamesLanguage) {
  struct Case {
    const char* language;
    const char* hint;
    const char* interstitial;
    const char* banner;
  };
  for (const Case& c : {Case{"ja", "タップで閉じる", "インタースティシャル広告", "広告バナー アダプティブ 320x50"},
                        Case{"en", "tap to close", "Interstitial ad", "Ad banner adaptive 320x50"},
                        Case{"de", "Zum Schließen tippen", "Vollbildwerbung", "Werbebanner adaptiv 320x50"}}) {
    SCOPED_TRACE(c.language);
    // A new engine for each language, because the words are handed over once, at Install.
    testing_support::TestEngine e;
    e->CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
    AdPlaceholderPresenter::Install(*e, e.Ads(), AdPlaceholderWords::For(c.language));
    std::shared_ptr<ads::InterstitialAd> ad;
    e.Ads().ScriptLoad(AdKind::Interstitial, LoadAnswer::Success().At(Timing::OnCallerStack()));
    e.Ads().LoadInterstitial("unit", {}, [&](auto a, auto) { ad = std::move(a); });
    ASSERT_TRUE(ad);
    ad->Show();
    // The banner is shown along with the interstitial, so one pass can read the labels of both.
    // The 320x50 in the caption is the size worked out from the width 320.
    auto banner = e.Ads().CreateBanner("unit", ads::AdSize::PortraitAnchoredAdaptive(320), ads::AdPosition::Bottom);
    banner->Load({});
    e.Step(2);
    EXPECT_EQ(e.Find("AdsPlaceholder/AdScreen/Hint").GetComponent<engine::Text>()->GetText(), c.hint);
    EXPECT_EQ(e.Find("AdsPlaceholder/AdScreen/Title").GetComponent<engine::Text>()->GetText(), c.interstitial);
    EXPECT_EQ(e.Find("AdsPlaceholder/AdBanner/Label").GetComponent<engine::Text>()->GetText(), c.banner);
  }
}

}  // namespace
