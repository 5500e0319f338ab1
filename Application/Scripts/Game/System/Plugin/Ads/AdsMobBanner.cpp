/*
 * Answers the base's four identifier queries from the banner row of the unit table, looked up on
 * each call, so nothing is cached in the banner.
 */
#include "Application/Scripts/Game/System/Plugin/Ads/AdsMobBanner.h"

#include "Application/Scripts/Game/System/Plugin/Ads/AdsUnitIds.h"

std::string AdsMobBanner::AndroidAdUnitId() const { return AdsUnitIds::Current().Banner().android; }
std::string AdsMobBanner::AndroidAdUnitIdSample() const { return AdsUnitIds::Current().Banner().androidSample; }
std::string AdsMobBanner::IosAdUnitId() const { return AdsUnitIds::Current().Banner().ios; }
std::string AdsMobBanner::IosAdUnitIdSample() const { return AdsUnitIds::Current().Banner().iosSample; }
