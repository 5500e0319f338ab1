#pragma once

#include "Application/Scripts/Game/System/Plugin/Ads/Base/AdsFullScreenBase.h"
#include "Platform/Ads/RewardedAd.h"

// A rewarded ad over the service's rewarded ad: OnComplete runs when it grants its reward, and
// each Show ends in one run of OnClose, as an interstitial's does.
class AdsMobRewardBase : public AdsFullScreenBase<ads::RewardedAd> {
 public:
  void Hide() override {}

 protected:
  void request(ads::AdsService& service_, const ads::AdRequest& request_, Delivery delivered_) override;
  void show(ads::RewardedAd& ad_) override;
  std::shared_ptr<ads::RewardedAd> _rewardedAd() const { return heldAd(); }
};
