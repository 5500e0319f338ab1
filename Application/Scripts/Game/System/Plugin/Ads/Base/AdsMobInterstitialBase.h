#pragma once

#include <memory>
#include <string>

#include "Application/Scripts/Game/System/Plugin/Ads/Base/AdsBase.h"
#include "Platform/Ads/InterstitialAd.h"

// An interstitial over the service's interstitial ad. Each Show ends in one run of OnClose:
// when the ad closes, when it cannot start, or when the service reports that it failed.
class AdsMobInterstitialBase : public AdsBase {
 public:
  ~AdsMobInterstitialBase() override;

  void Init() override;
  void Show() override;
  // The held ad is destroyed: it cannot be shown any more.
  void Hide() override;
  void Release() override;

  std::string AndroidAdUnitId() const override { return androidAdUnitId; }
  std::string AndroidAdUnitIdSample() const override { return androidAdUnitIdSample; }
  std::string IosAdUnitId() const override { return iosAdUnitId; }
  std::string IosAdUnitIdSample() const override { return iosAdUnitIdSample; }

 protected:
  void load(const ads::AdRequest& request_) override;
  // The held ad, or none.
  std::shared_ptr<ads::InterstitialAd> _interstitialAd() const;

  const std::string androidAdUnitId;
  const std::string androidAdUnitIdSample;
  const std::string iosAdUnitId;
  const std::string iosAdUnitIdSample;
};
