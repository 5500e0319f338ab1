#pragma once

#include <string>
#include <string_view>

#include "Platform/Ads/AdSize.h"

// What the stand-in ads say, in the game's language: they are our own screens, not a network's.
struct AdPlaceholderWords {
  std::string rewarded;
  std::string interstitial;
  std::string hint;
  std::string banner;
  std::string adaptive;
  std::string smart;

  // "ja", "de", or English for anything else.
  static AdPlaceholderWords For(std::string_view language);
  // The banner strip's caption for a banner of that size.
  std::string BannerCaption(const ads::AdSize& size) const;
};
