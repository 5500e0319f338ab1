#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Platform/Ads/AdsService.h"
#include "Platform/Engine/MainThreadQueue.h"

namespace ads_test {

// A service over a bare main-thread queue: Frame() drains it as the engine does at the start
// of each frame, and Note() writes "<frame> <event>", from any thread.
class AdsFixture : public ::testing::Test {
 protected:
  AdsFixture() { Reset({}); }

  // A fresh service, timeline and frame count; what the old one left queued comes to nothing.
  void Reset(ads::AdsService::Settings settings) {
    service.reset();
    service = std::make_unique<ads::AdsService>(loop, std::move(settings));
    std::lock_guard lock(mutex_);
    frame_ = 0;
    events_.clear();
  }
  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) {
      {
        std::lock_guard lock(mutex_);
        ++frame_;
      }
      loop.Drain();
    }
  }
  void Note(const std::string& event) {
    std::lock_guard lock(mutex_);
    events_.push_back(std::to_string(frame_) + " " + event);
  }
  std::vector<std::string> Noted() const {
    std::lock_guard lock(mutex_);
    return events_;
  }

  // An interstitial or rewarded ad that has loaded, with its events noted.
  template <class Ad>
  std::shared_ptr<Ad> Loaded(std::shared_ptr<Ad> ad) {
    EXPECT_TRUE(ad);
    if (!ad) return ad;
    ad->SetOnFullScreenContentClosed([this] { Note("closed"); });
    ad->SetOnFullScreenContentFailed([this](const ads::AdError& e) { Note("failed " + std::to_string(e.code)); });
    return ad;
  }
  std::shared_ptr<ads::InterstitialAd> LoadInterstitialNow() {
    std::shared_ptr<ads::InterstitialAd> ad;
    service->ScriptLoad(ads::AdKind::Interstitial, ads::LoadAnswer::Success().At(ads::Timing::OnCallerStack()));
    service->LoadInterstitial("unit-i", {}, [&](auto a, auto) { ad = std::move(a); });
    return Loaded(std::move(ad));
  }
  std::shared_ptr<ads::RewardedAd> LoadRewardedNow() {
    std::shared_ptr<ads::RewardedAd> ad;
    service->ScriptLoad(ads::AdKind::Rewarded, ads::LoadAnswer::Success().At(ads::Timing::OnCallerStack()));
    service->LoadRewarded("unit-r", {}, [&](auto a, auto) { ad = std::move(a); });
    return Loaded(std::move(ad));
  }

  engine::MainThreadQueue loop;
  std::unique_ptr<ads::AdsService> service;

 private:
  mutable std::mutex mutex_;
  int frame_ = 0;
  std::vector<std::string> events_;
};

}  // namespace ads_test
