/*
 * Fixes the kind to Interstitial and shows without a reward callback, so a scripted Reward event
 * passes silently.
 */
#pragma once

#include "Platform/Ads/FullScreenAd.h"

namespace ads {

// Made by AdsService::LoadInterstitial.
class InterstitialAd : public FullScreenAd {
 public:
  InterstitialAd(std::weak_ptr<AdsCore> core, std::string unitId, bool canShow)
      : FullScreenAd(std::move(core), AdKind::Interstitial, std::move(unitId), canShow) {}

  void Show() { StartShow(nullptr); }
};

}  // namespace ads
