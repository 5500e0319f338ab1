#pragma once

#include <string>

#include "Application/Scripts/Game/System/Plugin/Ads/Base/AdsMobInterstitialBase.h"

// The game's interstitial, with its configured unit identifiers.
class AdsMobInterstitial : public AdsMobInterstitialBase {
 public:
  std::string AndroidAdUnitId() const override;
  std::string AndroidAdUnitIdSample() const override;
  std::string IosAdUnitId() const override;
  std::string IosAdUnitIdSample() const override;
};
