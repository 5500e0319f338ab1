#pragma once

#include <string>

#include "Application/Scripts/Game/System/Plugin/Ads/Base/AdsMobRewardBase.h"

// The game's rewarded ad, with its configured unit identifiers.
class AdsMobReward : public AdsMobRewardBase {
 public:
  std::string AndroidAdUnitId() const override;
  std::string AndroidAdUnitIdSample() const override;
  std::string IosAdUnitId() const override;
  std::string IosAdUnitIdSample() const override;
};
