/*
 * Tests the banner wrapper against the service's record of the banner view, which stands in for
 * what would be drawn. A view exists from Init, or from a Load without one, until Release, and
 * Show and Hide act on that view. Further tests cover a failed load, a banner barred from
 * requesting, a close reported by the view, and answers that arrive after the wrapper has let go.
 */
#include "Application/Scripts/Game/System/Plugin/Ads/AdsMobBanner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tests/Application/Scripts/Game/System/Plugin/Ads/AdsWrapperFixture.h"

namespace {

using ads::AdKind;
using ads::LoadAnswer;
using ads::Timing;
using Events = std::vector<std::string>;
using Status = AdsBase::LoadStatus;

class AdsMobBannerTest : public ads_wrapper_test::AdsWrapperFixture {
 protected:
  // Sets up the wrapper by hand because the fixture's Make passes no constructor arguments. Watch
  // is what makes its actions appear in Noted().
  std::shared_ptr<AdsMobBanner> Banner(bool requestAds = true) {
    auto banner = std::make_shared<AdsMobBanner>(ads::AdSize::PortraitAnchoredAdaptive(320), ads::AdPosition::Bottom);
    banner->IsRequestAds = requestAds;
    banner->IsTrackingEnable = true;
    Watch(*banner);
    return banner;
  }
  // What a placeholder strip would draw.
  std::optional<ads::BannerView::State> Strip() { return Service().Banner(); }
};

TEST_F(AdsMobBannerTest, TheConstructorsDefaultToTheSmartBannerAtTheTop) {
  const auto adaptive = ads::AdSize::PortraitAnchoredAdaptive(320);
  EXPECT_EQ(AdsMobBanner().Size, ads::AdSize::SmartBanner());
  EXPECT_EQ(AdsMobBanner().Position, ads::AdPosition::Top);
  // The one-argument constructors take either a size or a position, and the argument's type picks
  // between them.
  EXPECT_EQ(AdsMobBanner(adaptive).Size, adaptive);
  EXPECT_EQ(AdsMobBanner(ads::AdPosition::Bottom).Size, ads::AdSize::SmartBanner());
  EXPECT_EQ(AdsMobBanner(ads::AdPosition::Bottom).Position, ads::AdPosition::Bottom);
}

TEST_F(AdsMobBannerTest, ALoadedBannerShowsAndHidesInItsView) {
  auto banner = Banner();
  banner->Init();
  banner->Load();
  e.Step();
  EXPECT_EQ(Noted(), Events{"1 loaded"});
  EXPECT_TRUE(banner->IsLoaded());
  ASSERT_TRUE(Strip());
  EXPECT_EQ(Strip()->unitId, banner->AndroidAdUnitId());
  EXPECT_EQ(Strip()->position, ads::AdPosition::Bottom);
  EXPECT_TRUE(Strip()->loaded && Strip()->visible);
  banner->Hide();
  EXPECT_FALSE(Strip()->visible);
  banner->Show();
  EXPECT_TRUE(Strip()->visible);
  banner->Release();
  EXPECT_FALSE(Strip()) << "the view is destroyed";
  // Releasing again, with the view already gone, has to pass without effect.
  banner->Release();
}

TEST_F(AdsMobBannerTest, AFailedLoadReportsCodeOne) {
  Service().ScriptLoad(AdKind::Banner, LoadAnswer::Failure());
  auto banner = Banner();
  banner->Load();  // without a view it makes one first
  e.Step();
  // The first number is the frame in which the action ran, the second the code handed to it.
  EXPECT_EQ(Noted(), Events{"1 failed 1"});
  EXPECT_TRUE(banner->IsFailed());
  banner->Init();
  EXPECT_EQ(banner->Status(), Status::None) << "a new view starts over";
}

TEST_F(AdsMobBannerTest, ABannerThatMayNotRequestAdsHasAnEmptyViewThatNeverShowsAnAd) {
  auto banner = Banner(false);
  banner->Init();
  banner->Load();
  e.Step(2);
  EXPECT_TRUE(Requests().empty());
  ASSERT_TRUE(Strip()) << "it has a view";
  // The barred load never reaches the service, so the view stays without an ad.
  EXPECT_FALSE(Strip()->loaded);
  banner->Hide();
  EXPECT_FALSE(Strip()->visible) << "hiding hides the empty view";
  banner->Show();
  EXPECT_FALSE(Strip()->visible) << "showing does nothing";
  EXPECT_TRUE(banner->IsFailed());
}

TEST_F(AdsMobBannerTest, ContentTheBannerOpenedRunsOnCloseWhenItCloses) {
  auto banner = Banner();
  banner->Init();
  // No Load comes before this: the close action hangs on the view made by Init, not on a loaded
  // ad.
  Service().ReportBannerContentClosed();
  e.Step();
  EXPECT_EQ(Noted(), Events{"1 close"});
}

TEST_F(AdsMobBannerTest, AReleasedBannerReportsNothingMore) {
  // The answer falls due two frames on and is delivered even though the view is destroyed by then,
  // so the wrapper itself has to ignore it.
  Service().ScriptLoad(AdKind::Banner, LoadAnswer::Success().At(Timing::OnMainLoop(2)).EvenAfterDestroy());
  auto banner = Banner();
  banner->Init();
  banner->Load();
  banner->Release();
  Service().ScriptLoad(AdKind::Banner, LoadAnswer::Failure().At(Timing::OnMainLoop(2)).EvenAfterDestroy());
  auto dropped = Banner();
  dropped->Load();
  // This was the only reference, so the wrapper is destroyed with its load pending and without a
  // Release call.
  dropped.reset();
  // Three frames pass the point at which both answers fall due; fewer than two would prove
  // nothing.
  e.Step(3);
  EXPECT_TRUE(Noted().empty());
  EXPECT_EQ(banner->Status(), Status::None);
}

}  // namespace
