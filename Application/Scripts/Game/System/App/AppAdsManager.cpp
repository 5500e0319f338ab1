/*
 * Takes the player through ad consent, starts the ads service once consent allows requests, and
 * creates the banner, interstitial and reward ads. Start sends the consent request; its answer
 * leads to the form, and the form's dismissal sets isRequestAds and initializes the service. These
 * steps carry the shared flags and a weak reference to the service instead of the manager, so a
 * late answer does not depend on it. Each new ad is given the current flag values through stamped.
 */
#include "Application/Scripts/Game/System/App/AppAdsManager.h"

#include <utility>

#include "Application/Scripts/System/Registered.h"
#include "Platform/Ads/AdPosition.h"
#include "Platform/Ads/AdSize.h"
#include "Platform/Ads/AdsService.h"
#include "Platform/Engine/Engine.h"

namespace {

void OnInitializeCompleted(const ads::AdsService::InitializationStatus&) {}

// The consent module may answer on a thread of its own; the game goes on with its answer on
// the main loop. Made on the main loop.
ads::ConsentModule::Done OnMainLoop(ads::ConsentModule::Done answer_) {
  // With no current engine there is no queue to post to, so the callback is returned unwrapped.
  engine::Engine* e = engine::Engine::CurrentOrNull();
  if (!e) return answer_;
  engine::MainThreadQueue& mainLoop = e->MainThread();
  return [&mainLoop, answer_](std::optional<ads::FormError> error_) {
    // An answer already on the main thread runs at once; one from another thread is copied into
    // the queue and runs later.
    if (mainLoop.IsMainThread()) {
      answer_(std::move(error_));
    } else {
      mainLoop.Post([answer_, error_] { answer_(error_); });
    }
  };
}

}  // namespace

// Finds the engine's shared service or creates it on first use, so repeated calls give the same
// one; null only without an engine.
ads::AdsService* AppAdsManager::Service() {
  auto* e = engine::Engine::CurrentOrNull();
  if (!e) return nullptr;
  engine::SingletonRegistry& shared = e->Singletons();
  if (auto* service = shared.Find<ads::AdsService>()) return service;
  return &shared.Provide(std::make_shared<ads::AdsService>(e->MainThread()));
}

void AppAdsManager::OnAwake() { Registered<IAdsBanner>::Set(GetEngine(), this); }

void AppAdsManager::Start() {
  // Must come before the next line: FindShared only looks up, and with nothing registered
  // consentStep would get an empty reference and skip the request.
  Service();
  StartRoutine(consentStep(m_flags, GetEngine().Singletons().FindShared<ads::AdsService>()));
}

engine::Routine AppAdsManager::consentStep(std::shared_ptr<Flags> flags_, std::weak_ptr<ads::AdsService> service_) {
  flags_->isTrackingEnable.store(true, std::memory_order_release);
  ads::ConsentRequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = false;
  if (auto service = service_.lock()) {
    auto answer = [flags_, service_](std::optional<ads::FormError> error_) {
      OnConsentInfoUpdated(flags_, service_, std::move(error_));
    };
    service->Consent().Update(parameters, OnMainLoop(std::move(answer)));
  }
  // The request has already been sent here. The routine does not wait for the answer, which
  // arrives through the callback.
  co_await engine::NextFrame{};
}

void AppAdsManager::OnConsentInfoUpdated(std::shared_ptr<Flags> flags_, std::weak_ptr<ads::AdsService> service_,
                                         std::optional<ads::FormError> error_) {
  // An error ends the chain: no form is shown, and isRequestAds is not set from here.
  if (error_) return;
  // Locked anew in each callback, because the service may be gone by the time an answer comes.
  auto service = service_.lock();
  if (!service) return;
  service->Consent().LoadAndShowFormIfRequired(
      OnMainLoop([flags_, service_](std::optional<ads::FormError> formError_) {
        OnConsentFormDismissed(flags_, service_, std::move(formError_));
      }));
}

// May run after the manager is gone: it does what the singleton's Initialize does without
// reaching for the singleton, which lives in the engine's registry.
void AppAdsManager::OnConsentFormDismissed(std::shared_ptr<Flags> flags_, std::weak_ptr<ads::AdsService> service_,
                                           std::optional<ads::FormError> error_) {
  auto service = service_.lock();
  // The null test must precede CanRequestAds. Dismissing the form is not enough by itself; the
  // consent module must also permit requests.
  if (error_ || !service || !service->Consent().CanRequestAds()) return;
  flags_->isRequestAds.store(true, std::memory_order_release);
  initializeService(*service);
}

void AppAdsManager::Initialize() {
  if (ads::AdsService* service = Service()) initializeService(*service);
}

void AppAdsManager::initializeService(ads::AdsService& service_) { service_.Initialize(OnInitializeCompleted); }

void AppAdsManager::AdsMobBanner() {
  // Releases the previous banner before its pointer is replaced, so a repeated call does not leave
  // the old one unreleased.
  if (_adsBanner) _adsBanner->Release();
  const ads::AdSize size = ads::AdSize::PortraitAnchoredAdaptive(320);
  // Stamped before Init and Load, so both run with the flags already set on the banner.
  _adsBanner = stamped(std::make_shared<::AdsMobBanner>(size, ads::AdPosition::Bottom));
  _adsBanner->Init();
  _adsBanner->Load();
}

void AppAdsManager::AdsMobBannerHide() {
  if (_adsBanner) _adsBanner->Hide();
}

// Does nothing until AdsMobBanner has made a banner; showing never creates one.
void AppAdsManager::AdsMobBannerShow() {
  if (_adsBanner) _adsBanner->Show();
}

std::shared_ptr<AdsMobInterstitial> AppAdsManager::CreateAdsMobInterstitial() {
  return stamped(std::make_shared<AdsMobInterstitial>());
}

std::shared_ptr<AdsMobReward> AppAdsManager::CreateAdsMobReward() { return stamped(std::make_shared<AdsMobReward>()); }

// Copies the flags as they stand at creation. An ad made before consent is granted is not updated
// here when isRequestAds later turns true.
template <class Ads>
std::shared_ptr<Ads> AppAdsManager::stamped(std::shared_ptr<Ads> ads_) const {
  ads_->IsTrackingEnable = IsTrackingEnable();
  ads_->IsRequestAds = IsRequestAds();
  return ads_;
}
