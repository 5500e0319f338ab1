#include "Application/Scripts/Game/System/Plugin/Ads/Base/AdsMobInterstitialBase.h"

#include <optional>

#include "Platform/Ads/AdsService.h"

AdsMobInterstitialBase::~AdsMobInterstitialBase() { AdsMobInterstitialBase::Release(); }

void AdsMobInterstitialBase::Init() { state_->SetStatus(LoadStatus::None); }

void AdsMobInterstitialBase::load(const ads::AdRequest& request_) {
  if (!IsRequestAds) return;
  Release();
  ads::AdsService* service = Service();
  std::lock_guard lock(state_->gate);
  if (!service) {
    state_->Failed();
    return;
  }
  service->LoadInterstitial(
      AndroidAdUnitId(), request_,
      state_->Guard<std::shared_ptr<ads::InterstitialAd>, std::optional<ads::AdError>>(
          [](State& s, std::shared_ptr<ads::InterstitialAd> ad, std::optional<ads::AdError> error) {
            s.Delivered(std::move(ad), error.has_value());
          }));
}

void AdsMobInterstitialBase::Show() {
  std::lock_guard lock(state_->gate);
  auto ad = _interstitialAd();
  if (!IsRequestAds || !ad || !ad->CanShow()) {
    state_->CannotShow();
    return;
  }
  state_->showPending = true;
  ad->Show();
}

void AdsMobInterstitialBase::Hide() {
  if (auto ad = _interstitialAd()) ad->Destroy();
}

void AdsMobInterstitialBase::Release() {
  std::lock_guard lock(state_->gate);
  state_->Detach();
}

std::shared_ptr<ads::InterstitialAd> AdsMobInterstitialBase::_interstitialAd() const {
  std::lock_guard lock(state_->gate);
  return std::static_pointer_cast<ads::InterstitialAd>(state_->held);
}
