#pragma once

#include "Platform/Ads/FullScreenAd.h"

namespace ads {

// Made by AdsService::LoadRewarded. The reward callback runs when the player has watched far
// enough, before the ad closes.
class RewardedAd : public FullScreenAd {
 public:
  RewardedAd(std::weak_ptr<AdsCore> core, std::string unitId, bool canShow)
      : FullScreenAd(std::move(core), AdKind::Rewarded, std::move(unitId), canShow) {}

  void Show(std::function<void(const Reward&)> onReward) { StartShow(std::move(onReward)); }
};

}  // namespace ads
