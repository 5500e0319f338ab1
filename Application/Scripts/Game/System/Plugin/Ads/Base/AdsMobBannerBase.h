#pragma once

#include <memory>
#include <string>

#include "Application/Scripts/Game/System/Plugin/Ads/Base/AdsBase.h"
#include "Platform/Ads/AdPosition.h"
#include "Platform/Ads/AdSize.h"
#include "Platform/Ads/BannerView.h"

// A banner over the service's banner view. It keeps its view until it is released; a banner
// on which ads may not be requested has a view that never loads.
class AdsMobBannerBase : public AdsBase {
 public:
  // The smart-banner size at the top, unless given.
  AdsMobBannerBase();
  explicit AdsMobBannerBase(ads::AdSize size_);
  explicit AdsMobBannerBase(ads::AdPosition position_);
  AdsMobBannerBase(ads::AdSize size_, ads::AdPosition position_);
  ~AdsMobBannerBase() override;

  // A new view, with its status back to None.
  void Init() override;
  void Show() override;
  void Hide() override;
  void Release() override;

  std::string AndroidAdUnitId() const override { return androidAdUnitId; }
  std::string AndroidAdUnitIdSample() const override { return androidAdUnitIdSample; }
  std::string IosAdUnitId() const override { return iosAdUnitId; }
  std::string IosAdUnitIdSample() const override { return iosAdUnitIdSample; }

  const ads::AdSize Size;
  const ads::AdPosition Position;

 protected:
  void load(const ads::AdRequest& request_) override;

  const std::string androidAdUnitId;
  const std::string androidAdUnitIdSample;
  const std::string iosAdUnitId;
  const std::string iosAdUnitIdSample;
  std::shared_ptr<ads::BannerView> _bannerView;
};
