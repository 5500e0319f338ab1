/*
 * Plugs the interstitial's own service calls into the shared full-screen flow, which guards the
 * delivery and marks the show pending before calling show.
 */
#include "Application/Scripts/Game/System/Plugin/Ads/Base/AdsMobInterstitialBase.h"

void AdsMobInterstitialBase::Hide() {
  if (auto ad = _interstitialAd()) ad->Destroy();
}

void AdsMobInterstitialBase::request(ads::AdsService& service_, const ads::AdRequest& request_, Delivery delivered_) {
  service_.LoadInterstitial(AndroidAdUnitId(), request_, std::move(delivered_));
}

void AdsMobInterstitialBase::show(ads::InterstitialAd& ad_) { ad_.Show(); }
