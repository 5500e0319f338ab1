#include "Application/Scripts/Game/System/Plugin/Ads/Base/AdsMobRewardBase.h"

#include <optional>

#include "Platform/Ads/AdsService.h"

AdsMobRewardBase::~AdsMobRewardBase() { AdsMobRewardBase::Release(); }

void AdsMobRewardBase::Init() { state_->SetStatus(LoadStatus::None); }

void AdsMobRewardBase::load(const ads::AdRequest& request_) {
  if (!IsRequestAds) return;
  Release();
  ads::AdsService* service = Service();
  std::lock_guard lock(state_->gate);
  if (!service) {
    state_->Failed();
    return;
  }
  service->LoadRewarded(AndroidAdUnitId(), request_,
                        state_->Guard<std::shared_ptr<ads::RewardedAd>, std::optional<ads::AdError>>(
                            [](State& s, std::shared_ptr<ads::RewardedAd> ad, std::optional<ads::AdError> error) {
                              s.Delivered(std::move(ad), error.has_value());
                            }));
}

void AdsMobRewardBase::Show() {
  std::lock_guard lock(state_->gate);
  auto ad = _rewardedAd();
  if (!IsRequestAds || !ad || !ad->CanShow()) {
    state_->CannotShow();
    return;
  }
  state_->showPending = true;
  // The reward's own data is not read.
  ad->Show(state_->Guard<const ads::Reward&>([](State& s, const ads::Reward&) {
    if (Action complete = s.onComplete) complete();
  }));
}

void AdsMobRewardBase::Release() {
  std::lock_guard lock(state_->gate);
  state_->Detach();
}

std::shared_ptr<ads::RewardedAd> AdsMobRewardBase::_rewardedAd() const {
  std::lock_guard lock(state_->gate);
  return std::static_pointer_cast<ads::RewardedAd>(state_->held);
}
