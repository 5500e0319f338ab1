/*
 * Ties the banner base to the game's unit table by overriding its four identifier getters;
 * inherited constructors pass size and position through.
 */
#pragma once

#include <string>

#include "Application/Scripts/Game/System/Plugin/Ads/Base/AdsMobBannerBase.h"

// The game's banner, with its configured unit identifiers.
class AdsMobBanner : public AdsMobBannerBase {
 public:
  using AdsMobBannerBase::AdsMobBannerBase;

  std::string AndroidAdUnitId() const override;
  std::string AndroidAdUnitIdSample() const override;
  std::string IosAdUnitId() const override;
  std::string IosAdUnitIdSample() const override;
};
