#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Application/Scripts/Game/System/Plugin/Ads/Base/AdsBase.h"
#include "Platform/Ads/AdError.h"
#include "Platform/Ads/AdRequest.h"
#include "Platform/Ads/AdsService.h"

// What an interstitial and a rewarded ad share: one held ad of kind Ad, loaded under the
// wrapper's gate, and a Show that ends in one run of OnClose (when the ad closes, when it
// cannot start, or when the service reports that it failed).
template <class Ad>
class AdsFullScreenBase : public AdsBase {
 public:
  ~AdsFullScreenBase() override { AdsFullScreenBase::Release(); }

  void Init() override { state_->SetStatus(LoadStatus::None); }

  void Show() override {
    std::lock_guard lock(state_->gate);
    auto ad = heldAd();
    if (!IsRequestAds || !ad || !ad->CanShow()) {
      state_->CannotShow();
      return;
    }
    state_->showPending = true;
    show(*ad);
  }

  void Release() override {
    std::lock_guard lock(state_->gate);
    state_->Detach();
  }

  std::string AndroidAdUnitId() const override { return androidAdUnitId; }
  std::string AndroidAdUnitIdSample() const override { return androidAdUnitIdSample; }
  std::string IosAdUnitId() const override { return iosAdUnitId; }
  std::string IosAdUnitIdSample() const override { return iosAdUnitIdSample; }

 protected:
  using Delivery = std::function<void(std::shared_ptr<Ad>, std::optional<ads::AdError>)>;

  // Asks the service for this kind of ad; the answer goes to delivered_.
  virtual void request(ads::AdsService& service_, const ads::AdRequest& request_, Delivery delivered_) = 0;
  // Starts the show of the held ad, under the gate.
  virtual void show(Ad& ad_) = 0;

  void load(const ads::AdRequest& request_) override {
    if (!IsRequestAds) return;
    Release();
    ads::AdsService* service = Service();
    std::lock_guard lock(state_->gate);
    if (!service) {
      state_->Failed();
      return;
    }
    request(*service, request_,
            state_->template Guard<std::shared_ptr<Ad>, std::optional<ads::AdError>>(
                [](State& s, std::shared_ptr<Ad> ad, std::optional<ads::AdError> error) {
                  s.Delivered(std::move(ad), error.has_value());
                }));
  }

  // The held ad, or none.
  std::shared_ptr<Ad> heldAd() const {
    std::lock_guard lock(state_->gate);
    return std::static_pointer_cast<Ad>(state_->held);
  }

  const std::string androidAdUnitId;
  const std::string androidAdUnitIdSample;
  const std::string iosAdUnitId;
  const std::string iosAdUnitIdSample;
};
