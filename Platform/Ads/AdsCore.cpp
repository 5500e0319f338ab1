/*
 * Keeps the simulated service's state behind one mutex and hands work to the dispatcher. A load or
 * consent call logs its request, takes the next scripted answer or a default, and passes the rest
 * to Deliver with that answer's timing. Consent answers change the state only on arrival, through
 * the Apply calls. Getters give back copies or shared pointers, so callers use the results with
 * the lock released.
 */
#include "Platform/Ads/AdsCore.h"

#include <algorithm>

#include "Platform/Ads/AutoClosePresenter.h"

namespace ads {

namespace {

// Gives back the oldest entry, or none when the queue is empty; the caller holds the lock.
template <class T>
std::optional<T> Pop(std::deque<T>& queue) {
  if (queue.empty()) return std::nullopt;
  T front = std::move(queue.front());
  queue.pop_front();
  return front;
}

}  // namespace

// The presenter reads settings_ and not the parameter, which has been moved from by then.
AdsCore::AdsCore(engine::MainThreadQueue& mainLoop, AdsService::Settings settings)
    : settings_(std::move(settings)),
      mainLoop_(mainLoop),
      dispatcher_(mainLoop),
      presenter_(std::make_shared<AutoClosePresenter>(mainLoop, settings_.autoCloseFrames)) {}

// The presenter is swapped into a local declared before the lock, so it is released after
// unlocking; presenter_ is left null.
void AdsCore::Shutdown() {
  dispatcher_.Shutdown();
  std::shared_ptr<AdPresenter> presenter;
  std::lock_guard lock(mutex_);
  presenter.swap(presenter_);
}

void AdsCore::Deliver(const std::optional<Timing>& timing, std::function<void()> work) {
  dispatcher_.Deliver(Resolve(timing), std::move(work));
}

void AdsCore::ScriptLoad(AdKind kind, LoadAnswer answer) {
  std::lock_guard lock(mutex_);
  loads_[kind].push_back(std::move(answer));
}

LoadAnswer AdsCore::NextLoad(AdKind kind) {
  std::lock_guard lock(mutex_);
  // A script wins over alwaysFail: with one success queued and alwaysFail set, the first load of
  // that kind succeeds and the second fails.
  if (auto scripted = Pop(loads_[kind])) return *scripted;
  return settings_.alwaysFail ? LoadAnswer::Failure() : LoadAnswer::Success();
}

void AdsCore::ScriptShow(AdKind kind, ShowAnswer answer) {
  std::lock_guard lock(mutex_);
  shows_[kind].push_back(std::move(answer));
}

// Unlike a load, a show without a script gives none, so the caller has to choose the default.
std::optional<ShowAnswer> AdsCore::NextShow(AdKind kind) {
  std::lock_guard lock(mutex_);
  return Pop(shows_[kind]);
}

void AdsCore::ScriptConsentUpdate(ConsentUpdateAnswer answer) {
  std::lock_guard lock(mutex_);
  consentUpdates_.push_back(std::move(answer));
}

ConsentUpdateAnswer AdsCore::NextConsentUpdate() {
  std::lock_guard lock(mutex_);
  return Pop(consentUpdates_).value_or(ConsentUpdateAnswer{});
}

void AdsCore::ScriptConsentForm(ConsentFormAnswer answer) {
  std::lock_guard lock(mutex_);
  consentForms_.push_back(std::move(answer));
}

ConsentFormAnswer AdsCore::NextConsentForm() {
  std::lock_guard lock(mutex_);
  return Pop(consentForms_).value_or(ConsentFormAnswer{});
}

void AdsCore::SetPresenter(std::shared_ptr<AdPresenter> presenter) {
  if (!presenter) presenter = std::make_shared<AutoClosePresenter>(mainLoop_, settings_.autoCloseFrames);
  std::lock_guard lock(mutex_);
  // The swap leaves the old presenter in the parameter, which outlives the lock, so its destructor
  // cannot run under the mutex.
  presenter_.swap(presenter);
}

std::shared_ptr<AdPresenter> AdsCore::Presenter() const {
  std::lock_guard lock(mutex_);
  return presenter_;
}

void AdsCore::ApplyConsentUpdate(const ConsentUpdateAnswer& answer) {
  std::lock_guard lock(mutex_);
  // A failed update keeps the earlier status and permission.
  if (answer.error) return;
  if (answer.formRequired) {
    consentStatus_ = ConsentModule::Status::Required;
    // A required form withholds ads whatever the answer's own canRequestAds says, until a later
    // answer allows them.
    canRequestAds_ = false;
  } else {
    consentStatus_ = ConsentModule::Status::NotRequired;
    canRequestAds_ = answer.canRequestAds;
  }
}

void AdsCore::ApplyConsentForm(const ConsentFormAnswer& answer) {
  std::lock_guard lock(mutex_);
  if (answer.error) return;
  consentStatus_ = ConsentModule::Status::Obtained;
  canRequestAds_ = answer.canRequestAds;
}

ConsentModule::Status AdsCore::ConsentStatus() const {
  std::lock_guard lock(mutex_);
  return consentStatus_;
}

bool AdsCore::CanRequestAds() const {
  std::lock_guard lock(mutex_);
  return canRequestAds_;
}

void AdsCore::RecordRequest(AdKind kind, const std::string& unitId, const AdRequest& request) {
  std::lock_guard lock(mutex_);
  requests_.push_back({kind, unitId, request.Extras()});
}

std::vector<AdsService::RequestRecord> AdsCore::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void AdsCore::RecordInitialize() {
  std::lock_guard lock(mutex_);
  ++initializeCount_;
}

int AdsCore::InitializeCount() const {
  std::lock_guard lock(mutex_);
  return initializeCount_;
}

void AdsCore::RecordConsentUpdate(const ConsentRequestParameters& parameters) {
  std::lock_guard lock(mutex_);
  consentLog_.push_back(parameters);
}

std::vector<ConsentRequestParameters> AdsCore::ConsentUpdates() const {
  std::lock_guard lock(mutex_);
  return consentLog_;
}

void AdsCore::RecordFormShown() {
  std::lock_guard lock(mutex_);
  ++formsShown_;
}

int AdsCore::FormsShown() const {
  std::lock_guard lock(mutex_);
  return formsShown_;
}

void AdsCore::RecordBanner(const std::shared_ptr<BannerView>& banner) {
  std::lock_guard lock(mutex_);
  // Entries of banners that no longer exist are pruned here, so the list does not grow with dead
  // ones.
  std::erase_if(banners_, [](const std::weak_ptr<BannerView>& b) { return b.expired(); });
  banners_.push_back(banner);
}

// Entries are in creation order, so the walk goes backwards: with A, B and C alive and C
// destroyed, B is returned.
std::shared_ptr<BannerView> AdsCore::NewestBanner() const {
  std::vector<std::shared_ptr<BannerView>> banners;
  {
    std::lock_guard lock(mutex_);
    for (const auto& b : banners_) {
      if (auto alive = b.lock()) banners.push_back(std::move(alive));
    }
  }
  // Asked outside this lock: a banner takes its own.
  for (auto it = banners.rbegin(); it != banners.rend(); ++it) {
    if (!(*it)->IsDestroyed()) return *it;
  }
  return nullptr;
}

}  // namespace ads
