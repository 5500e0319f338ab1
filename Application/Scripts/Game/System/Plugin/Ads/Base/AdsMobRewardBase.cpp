/*
 * Plugs the rewarded calls into the shared full-screen flow; the reward handler is separate from
 * closing, so granting does not end the pending show.
 */
#include "Application/Scripts/Game/System/Plugin/Ads/Base/AdsMobRewardBase.h"

void AdsMobRewardBase::request(ads::AdsService& service_, const ads::AdRequest& request_, Delivery delivered_) {
  service_.LoadRewarded(AndroidAdUnitId(), request_, std::move(delivered_));
}

void AdsMobRewardBase::show(ads::RewardedAd& ad_) {
  // The reward's own data is not read.
  ad_.Show(state_->Guard<const ads::Reward&>([](State& s, const ads::Reward&) { s.Hand(s.onComplete); }));
}
