/*
 * Runs a banner's life from load to destruction: Load takes an answer from the core, and
 * ReportLoad later updates the state and calls a handler. One mutex guards the flags and handlers;
 * handlers are copied under it and called after unlocking, so they may call back into the view.
 * Destroy silences the view except for answers scripted to come late, which lateAnswers_ counts.
 */
#include "Platform/Ads/BannerView.h"

#include <utility>

#include "Platform/Ads/AdsCore.h"
#include "Platform/Engine/Log.h"

namespace ads {

BannerView::BannerView(std::weak_ptr<AdsCore> core, std::string unitId, AdSize size, AdPosition position)
    : core_(std::move(core)), unitId_(std::move(unitId)), size_(size), position_(position) {}

void BannerView::Load(const AdRequest& request) {
  auto core = core_.lock();
  if (!core) return;
  if (IsDestroyed()) {
    engine::Log::Warning("ads: load asked of a destroyed banner view");
    return;
  }
  core->RecordRequest(AdKind::Banner, unitId_, request);
  LoadAnswer answer = core->NextLoad(AdKind::Banner);
  // An answer that never comes must not be counted below, or Destroy would keep the handlers for
  // it.
  if (core->Resolve(answer.timing).IsNever()) return;
  // Counted before Deliver, as the answer may arrive on this very stack and lower the count in
  // ReportLoad.
  if (answer.afterDestroy) {
    std::lock_guard lock(mutex_);
    ++lateAnswers_;
  }
  // The shared pointer keeps the view alive until its answer has run.
  core->Deliver(answer.timing, [self = shared_from_this(), answer] { self->ReportLoad(answer); });
}

void BannerView::Show() {
  std::lock_guard lock(mutex_);
  if (!destroyed_) visible_ = true;
}

void BannerView::Hide() {
  std::lock_guard lock(mutex_);
  visible_ = false;
}

void BannerView::Destroy() {
  Handlers dropped;  // goes after the lock: a handler's captures may take locks of their own
  std::lock_guard lock(mutex_);
  destroyed_ = true;
  visible_ = false;
  loaded_ = false;
  // Late answers still need the handlers; the last of them drops them.
  if (lateAnswers_ == 0) dropped = std::exchange(handlers_, {});
}

void BannerView::SetOnLoaded(std::function<void()> handler) {
  std::lock_guard lock(mutex_);
  handlers_.loaded = std::move(handler);
}

void BannerView::SetOnLoadFailed(std::function<void(const AdError&)> handler) {
  std::lock_guard lock(mutex_);
  handlers_.loadFailed = std::move(handler);
}

void BannerView::SetOnFullScreenContentClosed(std::function<void()> handler) {
  std::lock_guard lock(mutex_);
  handlers_.contentClosed = std::move(handler);
}

BannerView::State BannerView::GetState() const {
  std::lock_guard lock(mutex_);
  return {unitId_, size_, position_, visible_, loaded_};
}

bool BannerView::IsDestroyed() const {
  std::lock_guard lock(mutex_);
  return destroyed_;
}

void BannerView::ReportLoad(const LoadAnswer& answer) {
  Handlers handlers, dropped;
  {
    std::lock_guard lock(mutex_);
    if (destroyed_ && !answer.afterDestroy) return;
    // A failed load clears the flag even if an earlier ad had loaded.
    if (!destroyed_) loaded_ = answer.loaded;
    handlers = handlers_;
    if (answer.afterDestroy) dropped = SettleLateAnswer();
  }
  if (answer.loaded) {
    if (handlers.loaded) handlers.loaded();
  } else if (handlers.loadFailed) {
    handlers.loadFailed(answer.error);
  }
}

void BannerView::ReportContentClosed() {
  std::function<void()> contentClosed;
  {
    std::lock_guard lock(mutex_);
    if (destroyed_) return;
    contentClosed = handlers_.contentClosed;
  }
  if (contentClosed) contentClosed();
}

// With two late answers pending at Destroy, the first takes the count from 2 to 1 and keeps the
// handlers; the second reaches 0 and releases them.
BannerView::Handlers BannerView::SettleLateAnswer() {
  if (--lateAnswers_ == 0 && destroyed_) return std::exchange(handlers_, {});
  return {};
}

}  // namespace ads
