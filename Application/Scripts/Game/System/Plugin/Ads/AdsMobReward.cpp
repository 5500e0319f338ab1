/*
 * Supplies the rewarded row of the unit table to the shared load path; each getter returns a copy,
 * so callers hold no reference into the table.
 */
#include "Application/Scripts/Game/System/Plugin/Ads/AdsMobReward.h"

#include "Application/Scripts/Game/System/Plugin/Ads/AdsUnitIds.h"

std::string AdsMobReward::AndroidAdUnitId() const { return AdsUnitIds::Current().Rewarded().android; }
std::string AdsMobReward::AndroidAdUnitIdSample() const { return AdsUnitIds::Current().Rewarded().androidSample; }
std::string AdsMobReward::IosAdUnitId() const { return AdsUnitIds::Current().Rewarded().ios; }
std::string AdsMobReward::IosAdUnitIdSample() const { return AdsUnitIds::Current().Rewarded().iosSample; }
