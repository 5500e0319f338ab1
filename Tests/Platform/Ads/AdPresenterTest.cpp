/*
 * Follows a shown ad from its presenter to the events the game hears, first with ads that close by
 * themselves, then with a placeholder screen that waits for clicks. The service hands the screen a
 * Done for each show; calling it ends the show, and the events are noted when Frame() next drains
 * the queue.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tests/Platform/Ads/AdsFixture.h"

namespace {

using Events = std::vector<std::string>;

// Stands for the game's placeholder screen: it keeps the click it is waiting for.
class PlaceholderScreen : public ads::AdPresenter {
 public:
  explicit PlaceholderScreen(std::vector<ads::AdPresenter::Done>& clicks, Events& shown)
      : clicks_(clicks), shown_(shown) {}
  void Present(const ads::AdPresentation& p, Done done) override {
    shown_.push_back(std::string(ads::AdKindName(p.kind)) + " " + p.unitId);
    clicks_.push_back(std::move(done));
  }

 private:
  // References to lists the test owns, so that a Done can still be called after service.reset().
  std::vector<ads::AdPresenter::Done>& clicks_;
  Events& shown_;
};

class AdPresenterTest : public ads_test::AdsFixture {};

TEST_F(AdPresenterTest, UnscriptedShowsCloseByThemselvesAfterTheSetFrames) {
  ads::AdsService::Settings settings;
  settings.autoCloseFrames = 3;
  Reset(settings);
  auto rewarded = LoadRewardedNow();
  rewarded->Show([this](const ads::Reward&) { Note("reward"); });
  auto interstitial = LoadInterstitialNow();
  interstitial->Show();
  Frame(4);
  // Frame() counts up before it drains, so the fourth frame is noted as 4. The outer parentheses
  // keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(Noted(), (Events{"4 reward", "4 closed", "4 closed"}))
      << "closed after three frames, reported with the next frame";
}

TEST_F(AdPresenterTest, APlaceholderScreenClosesTheAdOnItsClickOnce) {
  std::vector<ads::AdPresenter::Done> clicks;
  Events shown;
  service->SetPresenter(std::make_unique<PlaceholderScreen>(clicks, shown));
  auto rewarded = LoadRewardedNow();
  rewarded->Show([this](const ads::Reward&) { Note("reward"); });
  auto interstitial = LoadInterstitialNow();
  interstitial->Show();
  EXPECT_EQ(shown, (Events{"rewarded unit-r", "interstitial unit-i"}));
  Frame(10);
  EXPECT_TRUE(Noted().empty()) << "open until clicked";
  ASSERT_EQ(clicks.size(), 2u);
  clicks[0](true);
  clicks[0](true);  // a double click
  clicks[1](true);  // an interstitial grants nothing
  // The clicks come in frame 10 but are noted as 11: Done does not run the handlers itself, their
  // events wait for the queue.
  Frame();
  EXPECT_EQ(Noted(), (Events{"11 reward", "11 closed", "11 closed"}));
}

TEST_F(AdPresenterTest, AClickAfterTheServiceIsGoneDoesNothing) {
  std::vector<ads::AdPresenter::Done> clicks;
  Events shown;
  service->SetPresenter(std::make_unique<PlaceholderScreen>(clicks, shown));
  auto ad = LoadInterstitialNow();
  ad->Show();
  service.reset();
  ASSERT_EQ(clicks.size(), 1u);
  clicks[0](false);
  Frame();
  EXPECT_TRUE(Noted().empty());
}

}  // namespace
