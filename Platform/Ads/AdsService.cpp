/*
 * Turns the public calls into work on one shared core, which owns the scripts, logs and delivery.
 * Loads settle their answer at once on the calling thread, and only the callback waits for the
 * answer's timing. Interstitial and rewarded loads share one template and differ just in ad type
 * and kind.
 */
#include "Platform/Ads/AdsService.h"

#include "Platform/Ads/AdsCore.h"

namespace ads {

namespace {

template <class Ad, class Done>
void LoadFullScreen(AdsCore& core, AdKind kind, std::string unitId, const AdRequest& request, Done done) {
  core.RecordRequest(kind, unitId, request);
  // Taken before delivery, so answers match loads in call order: if the first is slow and the
  // second immediate, each still gets its own.
  LoadAnswer answer = core.NextLoad(kind);
  // The queued work and the ad made from it hold the core weakly, so neither extends its life.
  std::weak_ptr<AdsCore> weak = core.weak_from_this();
  core.Deliver(answer.timing, [weak, unitId = std::move(unitId), answer, done = std::move(done)] {
    // Without a callback no ad is made, but the request is already logged and a scripted answer
    // used up.
    if (!done) return;
    if (!answer.loaded) {
      done(nullptr, answer.error);
    } else {
      done(std::make_shared<Ad>(weak, unitId, answer.canShow), std::nullopt);
    }
  });
}

}  // namespace

AdsService::AdsService(engine::MainThreadQueue& mainLoop) : AdsService(mainLoop, Settings{}) {}

// core_ must stay declared before consent_ in the class: members are initialised in that order,
// and the consent module is built from core_.
AdsService::AdsService(engine::MainThreadQueue& mainLoop, Settings settings)
    : core_(std::make_shared<AdsCore>(mainLoop, std::move(settings))),
      consent_(std::make_unique<ConsentModule>(core_)) {}

// Called explicitly because dropping core_ releases just one reference; consent_ still exists
// while this runs.
AdsService::~AdsService() { core_->Shutdown(); }

void AdsService::Initialize(InitializationDone done) {
  core_->RecordInitialize();
  core_->Deliver(std::nullopt, [done = std::move(done)] {
    if (done) done(InitializationStatus{});
  });
}

std::shared_ptr<BannerView> AdsService::CreateBanner(std::string unitId, AdSize size, AdPosition position) {
  // Must be made shared, since BannerView derives from enable_shared_from_this. It keeps core_
  // only as a weak pointer.
  auto banner = std::make_shared<BannerView>(core_, std::move(unitId), size, position);
  core_->RecordBanner(banner);
  return banner;
}

void AdsService::LoadInterstitial(std::string unitId, const AdRequest& request, InterstitialLoaded done) {
  LoadFullScreen<InterstitialAd>(*core_, AdKind::Interstitial, std::move(unitId), request, std::move(done));
}

void AdsService::LoadRewarded(std::string unitId, const AdRequest& request, RewardedLoaded done) {
  LoadFullScreen<RewardedAd>(*core_, AdKind::Rewarded, std::move(unitId), request, std::move(done));
}

void AdsService::SetPresenter(std::unique_ptr<AdPresenter> presenter) { core_->SetPresenter(std::move(presenter)); }

std::optional<BannerView::State> AdsService::Banner() const {
  auto banner = core_->NewestBanner();
  if (!banner) return std::nullopt;
  return banner->GetState();
}

void AdsService::ScriptLoad(AdKind kind, LoadAnswer answer) { core_->ScriptLoad(kind, std::move(answer)); }

void AdsService::ScriptShow(AdKind kind, ShowAnswer answer) { core_->ScriptShow(kind, std::move(answer)); }

void AdsService::ReportBannerContentClosed() {
  auto banner = core_->NewestBanner();
  if (!banner) return;
  // The banner is picked now, not at delivery, and the capture keeps it alive until the report has
  // run, even if a newer one is created meanwhile.
  core_->Deliver(std::nullopt, [banner] { banner->ReportContentClosed(); });
}

std::vector<AdsService::RequestRecord> AdsService::Requests() const { return core_->Requests(); }

int AdsService::InitializeCount() const { return core_->InitializeCount(); }
int AdsService::DrainWorker() { return core_->DrainWorker(); }

}  // namespace ads
