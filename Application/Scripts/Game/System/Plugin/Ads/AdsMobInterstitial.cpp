/*
 * Overrides the base's own identifier strings with the interstitial row of the unit table; a load
 * reads the Android getter at the moment it asks the service.
 */
#include "Application/Scripts/Game/System/Plugin/Ads/AdsMobInterstitial.h"

#include "Application/Scripts/Game/System/Plugin/Ads/AdsUnitIds.h"

std::string AdsMobInterstitial::AndroidAdUnitId() const { return AdsUnitIds::Current().Interstitial().android; }
std::string AdsMobInterstitial::AndroidAdUnitIdSample() const { return AdsUnitIds::Current().Interstitial().androidSample; }
std::string AdsMobInterstitial::IosAdUnitId() const { return AdsUnitIds::Current().Interstitial().ios; }
std::string AdsMobInterstitial::IosAdUnitIdSample() const { return AdsUnitIds::Current().Interstitial().iosSample; }
