/*
 * Follows banner views through loading, hiding, replacement and destruction, watching both the
 * events they report and the state the service gives for drawing. Load() asks for an ad, and the
 * answer sets or clears the loaded state when a later Frame() brings it. The service does not keep
 * a view alive; the test's shared pointer does. A separate set of rows checks banner sizes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tests/Platform/Ads/AdsFixture.h"

namespace {

using ads::AdKind;
using ads::AdPosition;
using ads::AdSize;
using ads::LoadAnswer;
using ads::Timing;
using Events = std::vector<std::string>;

class BannerViewTest : public ads_test::AdsFixture {
 protected:
  std::shared_ptr<ads::BannerView> MakeBanner(const std::string& unitId = "unit-b") {
    auto banner = service->CreateBanner(unitId, AdSize::PortraitAnchoredAdaptive(320), AdPosition::Bottom);
    banner->SetOnLoaded([this] { Note("loaded"); });
    banner->SetOnLoadFailed([this](const ads::AdError& e) { Note("load failed " + std::to_string(e.code)); });
    banner->SetOnFullScreenContentClosed([this] { Note("content closed"); });
    return banner;
  }
};

// Visibility does not depend on an ad: the view counts as visible while loaded is still false.
// Destroy() is final, so a later Show() leaves visible false.
TEST_F(BannerViewTest, ABannerIsVisibleFromTheStartAndShowsAnAdOnceOneLoaded) {
  EXPECT_FALSE(service->Banner()) << "no banner view yet";
  auto banner = MakeBanner();
  auto state = service->Banner();
  ASSERT_TRUE(state);
  EXPECT_EQ(state->unitId, "unit-b");
  EXPECT_EQ(state->size, AdSize::PortraitAnchoredAdaptive(320));
  EXPECT_EQ(state->position, AdPosition::Bottom);
  EXPECT_TRUE(state->visible);
  EXPECT_FALSE(state->loaded);

  banner->Load(ads::AdRequest().AddExtra("npa", "1"));
  EXPECT_FALSE(service->Banner()->loaded) << "the ad comes with the answer";
  Frame();
  EXPECT_TRUE(service->Banner()->loaded);
  banner->Hide();
  EXPECT_FALSE(service->Banner()->visible);
  banner->Show();
  EXPECT_TRUE(service->Banner()->visible);
  EXPECT_EQ(Noted(), Events{"1 loaded"});
  EXPECT_EQ(service->Requests(),
            (std::vector<ads::AdsService::RequestRecord>{{AdKind::Banner, "unit-b", {{"npa", "1"}}}}));

  banner->Destroy();
  EXPECT_FALSE(service->Banner()) << "a destroyed view is no longer drawn";
  banner->Show();
  EXPECT_FALSE(banner->GetState().visible) << "a destroyed view does not come back";
}

TEST_F(BannerViewTest, AFailedLoadLeavesTheViewEmpty) {
  auto banner = MakeBanner();
  service->ScriptLoad(AdKind::Banner, LoadAnswer::Success());
  // Scripts are used up in order, one per load of their kind. The second load is asked in frame 1
  // and due two frames on, hence the 3 in front of its event; the 3 at the end is the error code.
  // The failure also takes away the ad the first load brought.
  service->ScriptLoad(AdKind::Banner, LoadAnswer::Failure().At(Timing::OnMainLoop(2)));
  banner->Load({});
  Frame();
  banner->Load({});
  Frame(2);
  EXPECT_EQ(Noted(), (Events{"1 loaded", "3 load failed 3"}));
  EXPECT_FALSE(banner->GetState().loaded);
}

TEST_F(BannerViewTest, TheNewestLiveBannerIsTheOneDrawn) {
  auto first = MakeBanner("first");
  auto second = MakeBanner("second");
  EXPECT_EQ(service->Banner()->unitId, "second");
  // Destroy() rules a view out even while a pointer still holds it; the reset below has the same
  // effect by letting the last pointer go.
  second->Destroy();
  EXPECT_EQ(service->Banner()->unitId, "first");
  first.reset();
  EXPECT_FALSE(service->Banner()) << "a view nobody holds is gone";
}

TEST_F(BannerViewTest, AnAnswerAfterDestroyIsDroppedUnlessTheNetworkIsCareless) {
  auto quiet = MakeBanner();
  quiet->Load({});
  quiet->Destroy();
  Frame();
  EXPECT_TRUE(Noted().empty());

  auto careless = MakeBanner();
  // Lets the handler run after Destroy(), so a loaded event alone does not prove that the view
  // holds an ad.
  service->ScriptLoad(AdKind::Banner, LoadAnswer::Success().EvenAfterDestroy());
  careless->Load({});
  careless->Destroy();
  Frame();
  EXPECT_EQ(Noted(), Events{"2 loaded"});
  EXPECT_FALSE(careless->GetState().loaded) << "a destroyed view holds no ad";
}

TEST_F(BannerViewTest, TheContentTheBannerOpenedReportsItsClose) {
  service->ReportBannerContentClosed();  // no banner: nothing to report
  auto banner = MakeBanner();
  service->ReportBannerContentClosed();
  Frame();
  // One event for two calls: the first found no banner and was not kept for the one made later.
  EXPECT_EQ(Noted(), Events{"1 content closed"});
}

TEST(AdSizeTest, SizesForAPortraitPhone) {
  struct Case {
    AdSize size;
    int width, height;
    bool fullWidth;
    const char* text;
  };
  // Adaptive heights lie between 50 and 90 in these rows: width 320 gives 50, 400 gives 63 and
  // 1080 gives 90. A negative width becomes 0, and the smart banner pairs width 0 with the
  // full-width flag.
  const Case cases[] = {
      {AdSize::Banner(), 320, 50, false, "320x50"},
      {AdSize::SmartBanner(), 0, 50, true, "smart 0x50"},
      {AdSize::PortraitAnchoredAdaptive(320), 320, 50, false, "adaptive 320x50"},
      {AdSize::PortraitAnchoredAdaptive(400), 400, 63, false, "adaptive 400x63"},
      {AdSize::PortraitAnchoredAdaptive(1080), 1080, 90, false, "adaptive 1080x90"},
      {AdSize::PortraitAnchoredAdaptive(-5), 0, 50, false, "adaptive 0x50"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.size.Width(), c.width) << c.text;
    EXPECT_EQ(c.size.Height(), c.height) << c.text;
    EXPECT_EQ(c.size.IsFullWidth(), c.fullWidth) << c.text;
    EXPECT_EQ(c.size.ToString(), c.text);
  }
  EXPECT_NE(AdSize::PortraitAnchoredAdaptive(320), AdSize::Banner()) << "same pixels, another kind";
}

}  // namespace
