#pragma once

#include "Application/Scripts/Game/System/Plugin/Ads/Base/AdsFullScreenBase.h"
#include "Platform/Ads/InterstitialAd.h"

// An interstitial over the service's interstitial ad.
class AdsMobInterstitialBase : public AdsFullScreenBase<ads::InterstitialAd> {
 public:
  // The held ad is destroyed: it cannot be shown any more.
  void Hide() override;

 protected:
  void request(ads::AdsService& service_, const ads::AdRequest& request_, Delivery delivered_) override;
  void show(ads::InterstitialAd& ad_) override;
  std::shared_ptr<ads::InterstitialAd> _interstitialAd() const { return heldAd(); }
};
