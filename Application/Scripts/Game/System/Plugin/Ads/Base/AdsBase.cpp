/*
 * Carries ad service reports to the screen's actions and keeps the load status. Handlers made by
 * Guard enter the shared State under its gate; Loaded, Failed, Delivered, Closed and ShowFailed
 * then update it and pass an action to Hand, which runs it at once or posts it to the main loop.
 * The attached number ties handlers and posted actions to one ad, and Detach moves it on so that
 * older ones do nothing.
 */
#include "Application/Scripts/Game/System/Plugin/Ads/Base/AdsBase.h"

#include <utility>

#include "Platform/Ads/AdsService.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects/SingletonRegistry.h"

namespace {

// Asked once, when the wrapper is built; a wrapper made before the engine exists keeps a null loop
// and runs its actions wherever they are reported.
engine::MainThreadQueue* MainLoop() {
  auto* e = engine::Engine::CurrentOrNull();
  return e ? &e->MainThread() : nullptr;
}

}  // namespace

AdsBase::AdsBase() : state_(std::make_shared<State>(MainLoop())) {}

// Handlers may still hold the state; the screen's actions go here, on the main loop.
AdsBase::~AdsBase() {
  // Declared before the lock, so they are destroyed after it is released: whatever the actions
  // captured is let go without the gate held.
  Action onClose, onComplete, onLoaded, onStop;
  FailedAction onFailed;
  std::lock_guard lock(state_->gate);
  state_->Detach();
  onClose = std::exchange(state_->onClose, nullptr);
  onComplete = std::exchange(state_->onComplete, nullptr);
  onLoaded = std::exchange(state_->onLoaded, nullptr);
  onStop = std::exchange(state_->onStop, nullptr);
  onFailed = std::exchange(state_->onFailed, nullptr);
}

void AdsBase::Load() { load(adRequest()); }

ads::AdRequest AdsBase::adRequest() const {
  ads::AdRequest request;
  if (!IsTrackingEnable) request.AddExtra("npa", "1");
  return request;
}

ads::AdsService* AdsBase::Service() {
  auto* e = engine::Engine::CurrentOrNull();
  return e ? e->Singletons().Find<ads::AdsService>() : nullptr;
}

// The acquire pairs with the release store in SetStatus, so the status can be polled without
// taking the gate.
AdsBase::LoadStatus AdsBase::Status() const { return state_->status.load(std::memory_order_acquire); }

bool AdsBase::IsLoaded() const { return Status() == LoadStatus::Success && IsRequestAds; }

// Not the opposite of IsLoaded: with requests allowed and status None, both are false. With
// requests forbidden this is true even after a successful load.
bool AdsBase::IsFailed() const { return Status() == LoadStatus::Failed || !IsRequestAds; }

IAdsEvent::Action AdsBase::OnClose() const {
  std::lock_guard lock(state_->gate);
  return state_->onClose;
}

void AdsBase::SetOnClose(Action value_) {
  std::lock_guard lock(state_->gate);
  state_->onClose = std::move(value_);
}

IAdsEvent::Action AdsBase::OnComplete() const {
  std::lock_guard lock(state_->gate);
  return state_->onComplete;
}

void AdsBase::SetOnComplete(Action value_) {
  std::lock_guard lock(state_->gate);
  state_->onComplete = std::move(value_);
}

IAdsEvent::Action AdsBase::OnLoaded() const {
  std::lock_guard lock(state_->gate);
  return state_->onLoaded;
}

void AdsBase::SetOnLoaded(Action value_) {
  std::lock_guard lock(state_->gate);
  state_->onLoaded = std::move(value_);
}

IAdsEvent::Action AdsBase::OnStop() const {
  std::lock_guard lock(state_->gate);
  return state_->onStop;
}

void AdsBase::SetOnStop(Action value_) {
  std::lock_guard lock(state_->gate);
  state_->onStop = std::move(value_);
}

IAdsEvent::FailedAction AdsBase::OnFailed() const {
  std::lock_guard lock(state_->gate);
  return state_->onFailed;
}

void AdsBase::SetOnFailed(FailedAction value_) {
  std::lock_guard lock(state_->gate);
  state_->onFailed = std::move(value_);
}

void AdsBase::State::Hand(const Action& action_) {
  // A copy: an action may replace itself while it runs.
  Action copy = action_;
  if (!copy) return;
  // The action runs here with the gate still held by this thread; the recursive mutex lets it call
  // the setters or Release.
  if (!mainLoop || mainLoop->IsMainThread()) {
    copy();
    return;
  }
  // The number is captured at posting: if it was 3 and Release makes it 4 before the loop gets
  // here, the action is dropped. The weak pointer covers a wrapper that is gone by then.
  mainLoop->Post([weak = weak_from_this(), ad = attached, copy] {
    auto state = weak.lock();
    if (!state) return;
    {
      std::lock_guard lock(state->gate);
      if (state->attached != ad) return;
    }
    // Runs after the gate is released, so a slow action does not hold up service threads.
    copy();
  });
}

void AdsBase::State::Hand(const FailedAction& action_, int32_t code_) {
  // Tested before wrapping, because the lambda below makes a non-empty Action and would get past
  // the other overload's empty check, then throw when called.
  if (!action_) return;
  Hand(Action([action_, code_] { action_(code_); }));
}

void AdsBase::State::Loaded() {
  // The status is set first, so an action that asks IsLoaded already sees the result.
  SetStatus(LoadStatus::Success);
  Hand(onLoaded);
}

void AdsBase::State::Failed() {
  SetStatus(LoadStatus::Failed);
  Hand(onFailed, FailedCode);
}

void AdsBase::State::Delivered(std::shared_ptr<ads::FullScreenAd> ad_, bool failed_) {
  if (!ad_ || failed_) {
    Failed();
    return;
  }
  // Held before Loaded runs, so an OnLoaded action can call Show at once. The guards hold the
  // state weakly, so the ad and the state do not keep each other alive.
  held = ad_;
  ad_->SetOnFullScreenContentClosed(Guard<>([](State& s) { s.Closed(); }));
  ad_->SetOnFullScreenContentFailed(Guard<const ads::AdError&>([](State& s, const ads::AdError&) { s.ShowFailed(); }));
  Loaded();
}

// A close without a show pending (a duplicate, or one after a failure) is not a second close.
void AdsBase::State::Closed() {
  if (!std::exchange(showPending, false)) return;
  Hand(onClose);
}

void AdsBase::State::ShowFailed() {
  // Whichever of this and Closed comes first takes the flag, so OnClose is handed over once for a
  // show.
  if (!std::exchange(showPending, false)) return;
  SetStatus(LoadStatus::Failed);
  Hand(onFailed, FailedCode);
  Hand(onClose);
}

void AdsBase::State::CannotShow() {
  showPending = false;
  SetStatus(LoadStatus::Failed);
  // OnFailed is not run here; a caller waiting for the show to end still gets its OnClose.
  Hand(onClose);
}

void AdsBase::State::Detach() {
  // Moved on before Destroy, so anything the ad reports while being destroyed already carries an
  // old number and is ignored.
  ++attached;
  showPending = false;
  if (auto ad = std::exchange(held, nullptr)) ad->Destroy();
}
