#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Ads/AdError.h"
#include "Platform/Ads/AdKind.h"
#include "Platform/Ads/AdPosition.h"
#include "Platform/Ads/AdPresenter.h"
#include "Platform/Ads/AdRequest.h"
#include "Platform/Ads/AdSize.h"
#include "Platform/Ads/BannerView.h"
#include "Platform/Ads/ConsentModule.h"
#include "Platform/Ads/InterstitialAd.h"
#include "Platform/Ads/LoadAnswer.h"
#include "Platform/Ads/RewardedAd.h"
#include "Platform/Ads/ShowAnswer.h"
#include "Platform/Ads/Timing.h"
#include "Platform/Engine/MainThreadQueue.h"

namespace ads {

class AdsCore;

// The mobile ads service with its consent module: a local simulation, since no ad network is
// reachable here. Every answer (consent, initialisation, loads, the events of a shown ad) comes
// from a script queued per kind of call, else from the settings; each arrives with its timing:
// on the caller's stack, on the main loop after some frames, or from a worker thread.
//
// Every operation may be called from any thread, also from inside an answer. The main-thread
// queue must outlive the service; the engine keeps a provided service and drops it in time.
class AdsService {
 public:
  struct Settings {
    Timing timing;              // of every answer no script gives
    bool alwaysFail = false;    // every load no script gives fails: the game without ads
    int autoCloseFrames = 120;  // the starting presenter closes a full-screen ad after these
  };
  struct InitializationStatus {
    bool ready = true;
  };
  // One ad asked of the network.
  struct RequestRecord {
    AdKind kind = AdKind::Banner;
    std::string unitId;
    AdRequest::ExtraMap extras;
    bool operator==(const RequestRecord&) const = default;
  };

  using InitializationDone = std::function<void(const InitializationStatus&)>;
  // An ad, or none and the error.
  using InterstitialLoaded = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
  using RewardedLoaded = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;

  explicit AdsService(engine::MainThreadQueue& mainLoop);
  AdsService(engine::MainThreadQueue& mainLoop, Settings settings);
  ~AdsService();
  AdsService(const AdsService&) = delete;
  AdsService& operator=(const AdsService&) = delete;

  ConsentModule& Consent() { return *consent_; }
  // The completion takes the settings' timing; the service works without it too.
  void Initialize(InitializationDone done);

  // Visible from the start; it shows an ad once one has loaded into it.
  std::shared_ptr<BannerView> CreateBanner(std::string unitId, AdSize size, AdPosition position);
  void LoadInterstitial(std::string unitId, const AdRequest& request, InterstitialLoaded done);
  void LoadRewarded(std::string unitId, const AdRequest& request, RewardedLoaded done);

  // The playable game: who puts a shown full-screen ad in front of the player (none: the
  // service's own, closing after Settings::autoCloseFrames), and what a placeholder banner
  // strip draws: the newest banner view that is not destroyed.
  void SetPresenter(std::unique_ptr<AdPresenter> presenter);
  std::optional<BannerView::State> Banner() const;

  // Scripts, taken in order by the next calls of their kind.
  void ScriptLoad(AdKind kind, LoadAnswer answer);
  void ScriptShow(AdKind kind, ShowAnswer answer);
  // The player closed what the newest banner opened; reported with the settings' timing.
  void ReportBannerContentClosed();

  // The log.
  std::vector<RequestRecord> Requests() const;
  int InitializeCount() const;
  // Tests: waits until the worker thread has run every answer handed to it so far, and gives
  // the number of answers it has run in all.
  int DrainWorker();

 private:
  std::shared_ptr<AdsCore> core_;
  std::unique_ptr<ConsentModule> consent_;
};

}  // namespace ads
