#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

#include "Application/Scripts/Game/System/Plugin/Ads/AdsMobBanner.h"
#include "Application/Scripts/Game/System/Plugin/Ads/AdsMobInterstitial.h"
#include "Application/Scripts/Game/System/Plugin/Ads/AdsMobReward.h"
#include "Application/Scripts/System/MonoSingleton.h"
#include "Application/Scripts/System/Scenes/IAdsBanner.h"
#include "Platform/Ads/ConsentRequestParameters.h"
#include "Platform/Ads/FormError.h"
#include "Platform/Engine/Objects/Routine.h"

namespace ads {
class AdsService;
}

// Owner of advertising: on its first frame every manager asks for consent and, when ads may be
// requested, starts the ads service. Only the first one is the singleton; its flags go into
// every ad it makes, and it owns the one banner; it is the framework's IAdsBanner.
class AppAdsManager : public MonoSingleton<AppAdsManager>, public IAdsBanner {
  ENGINE_COMPONENT(AppAdsManager)

 public:
  // Starts the ads service; its answer changes nothing.
  void Initialize();
  // Releases the banner there was and makes, and loads, a new one at the bottom.
  void AdsMobBanner();
  void AdsMobBannerHide() override;
  void AdsMobBannerShow();
  // A new wrapper carrying this manager's flags; the caller runs Init and Load.
  std::shared_ptr<AdsMobInterstitial> CreateAdsMobInterstitial();
  std::shared_ptr<AdsMobReward> CreateAdsMobReward();

  void AuthorizationTrackingReceived(int32_t status_) { (void)status_; }
  void AddConsentTestDeviceIds(ads::ConsentRequestParameters& parameters_) { (void)parameters_; }
  void AddAdTestDeviceIds() {}

  bool IsTrackingEnable() const { return m_flags->isTrackingEnable.load(std::memory_order_acquire); }
  bool IsRequestAds() const { return m_flags->isRequestAds.load(std::memory_order_acquire); }
  // The current banner, or none before the first title entry.
  ::AdsMobBanner* Banner() const { return _adsBanner.get(); }

  // The engine's ads service; a default one is provided when the host gave none.
  static ads::AdsService* Service();

 protected:
  void OnAwake() override;
  void Start() override;

 private:
  // Written by the consent module's answers, which may come on its own thread and after this
  // manager is gone; so they hold these, never the manager.
  struct Flags {
    std::atomic<bool> isTrackingEnable{false};
    std::atomic<bool> isRequestAds{false};
  };

  static engine::Routine consentStep(std::shared_ptr<Flags> flags_, std::weak_ptr<ads::AdsService> service_);
  static void OnConsentInfoUpdated(std::shared_ptr<Flags> flags_, std::weak_ptr<ads::AdsService> service_,
                                   std::optional<ads::FormError> error_);
  static void OnConsentFormDismissed(std::shared_ptr<Flags> flags_, std::weak_ptr<ads::AdsService> service_,
                                     std::optional<ads::FormError> error_);
  static void initializeService(ads::AdsService& service_);
  template <class Ads>
  std::shared_ptr<Ads> stamped(std::shared_ptr<Ads> ads_) const;

  const std::shared_ptr<Flags> m_flags = std::make_shared<Flags>();
  std::shared_ptr<::AdsMobBanner> _adsBanner;
};
