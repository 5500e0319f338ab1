#pragma once

#include <memory>
#include <string>

#include "Application/Scripts/Game/System/Plugin/Ads/Base/AdsBase.h"
#include "Platform/Ads/RewardedAd.h"

// A rewarded ad over the service's rewarded ad: OnComplete runs when it grants its reward, and
// each Show ends in one run of OnClose, as an interstitial's does.
class AdsMobRewardBase : public AdsBase {
 public:
  ~AdsMobRewardBase() override;

  void Init() override;
  void Show() override;
  void Hide() override {}
  void Release() override;

  std::string AndroidAdUnitId() const override { return androidAdUnitId; }
  std::string AndroidAdUnitIdSample() const override { return androidAdUnitIdSample; }
  std::string IosAdUnitId() const override { return iosAdUnitId; }
  std::string IosAdUnitIdSample() const override { return iosAdUnitIdSample; }

 protected:
  void load(const ads::AdRequest& request_) override;
  // The held ad, or none.
  std::shared_ptr<ads::RewardedAd> _rewardedAd() const;

  const std::string androidAdUnitId;
  const std::string androidAdUnitIdSample;
  const std::string iosAdUnitId;
  const std::string iosAdUnitIdSample;
};
