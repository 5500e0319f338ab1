/*
 * Holds the state that the service, its ads, its banners and the consent module work on together.
 * A load leaves its request in the log, takes the next answer for its kind, and passes the work
 * that reports it to Deliver with that answer's timing. Scripted answers wait in queues, one per
 * kind of call, while the logs are kept for later reading.
 */
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Ads/AdsService.h"
#include "Platform/Ads/Dispatcher.h"

namespace ads {

// The simulated service's shared state: settings, scripts, consent state, the log and the
// dispatcher. Ads and queued answers hold it weakly, so they outlive the service harmlessly.
// Nothing here calls out while its lock is held.
class AdsCore : public std::enable_shared_from_this<AdsCore> {
 public:
  AdsCore(engine::MainThreadQueue& mainLoop, AdsService::Settings settings);

  void Shutdown();

  // An answer with no timing of its own gets the settings' one. settings_ is const, so this reads
  // it without the lock.
  Timing Resolve(const std::optional<Timing>& timing) const { return timing.value_or(settings_.timing); }
  void Deliver(const std::optional<Timing>& timing, std::function<void()> work);
  int DrainWorker() { return dispatcher_.DrainWorker(); }

  void ScriptLoad(AdKind kind, LoadAnswer answer);
  LoadAnswer NextLoad(AdKind kind);
  void ScriptShow(AdKind kind, ShowAnswer answer);
  // Empty leaves the choice to the caller, whereas NextLoad has to come up with an answer every
  // time.
  std::optional<ShowAnswer> NextShow(AdKind kind);
  void ScriptConsentUpdate(ConsentUpdateAnswer answer);
  ConsentUpdateAnswer NextConsentUpdate();
  void ScriptConsentForm(ConsentFormAnswer answer);
  ConsentFormAnswer NextConsentForm();

  void SetPresenter(std::shared_ptr<AdPresenter> presenter);
  // Shared ownership keeps a presenter alive for a caller still using it when SetPresenter puts
  // another in its place.
  std::shared_ptr<AdPresenter> Presenter() const;

  void ApplyConsentUpdate(const ConsentUpdateAnswer& answer);
  void ApplyConsentForm(const ConsentFormAnswer& answer);
  ConsentModule::Status ConsentStatus() const;
  bool CanRequestAds() const;

  void RecordRequest(AdKind kind, const std::string& unitId, const AdRequest& request);
  // A copy, so the caller can walk it while other threads go on recording.
  std::vector<AdsService::RequestRecord> Requests() const;
  void RecordInitialize();
  int InitializeCount() const;
  void RecordConsentUpdate(const ConsentRequestParameters& parameters);
  std::vector<ConsentRequestParameters> ConsentUpdates() const;
  void RecordFormShown();
  int FormsShown() const;
  void RecordBanner(const std::shared_ptr<BannerView>& banner);
  std::shared_ptr<BannerView> NewestBanner() const;

 private:
  const AdsService::Settings settings_;
  engine::MainThreadQueue& mainLoop_;
  Dispatcher dispatcher_;

  mutable std::mutex mutex_;
  // Keyed by kind, so an answer scripted for a rewarded ad is not used up by an interstitial load.
  std::map<AdKind, std::deque<LoadAnswer>> loads_;
  std::map<AdKind, std::deque<ShowAnswer>> shows_;
  std::deque<ConsentUpdateAnswer> consentUpdates_;
  std::deque<ConsentFormAnswer> consentForms_;
  std::shared_ptr<AdPresenter> presenter_;
  ConsentModule::Status consentStatus_ = ConsentModule::Status::Unknown;
  bool canRequestAds_ = false;
  std::vector<AdsService::RequestRecord> requests_;
  std::vector<ConsentRequestParameters> consentLog_;
  int initializeCount_ = 0;
  int formsShown_ = 0;
  // Weak, so the log does not keep a banner alive once its owners drop it; an entry may have
  // expired and must be locked before use.
  std::vector<std::weak_ptr<BannerView>> banners_;
};

}  // namespace ads
