/*
 * Takes an ad through its single show. StartShow marks the ad as spent, then gets an outcome from
 * a refusal, a scripted answer or a presenter; Schedule hands it to the core for delivery, and
 * Report calls the handlers event by event. The mutex guards the flags, the handlers and the count
 * of late answers, and is released before a handler runs.
 */
#include "Platform/Ads/FullScreenAd.h"

#include <atomic>
#include <utility>

#include "Platform/Ads/AdsCore.h"
#include "Platform/Engine/Log.h"

namespace ads {

FullScreenAd::FullScreenAd(std::weak_ptr<AdsCore> core, AdKind kind, std::string unitId, bool canShow)
    : core_(std::move(core)), kind_(kind), unitId_(std::move(unitId)), canShow_(canShow) {}

bool FullScreenAd::CanShow() const {
  std::lock_guard lock(mutex_);
  return canShow_ && !shown_ && !destroyed_;
}

// While answers marked afterDestroy are pending, the handlers stay; the last such Report releases
// them instead.
void FullScreenAd::Destroy() {
  Handlers dropped;  // goes after the lock: a handler's captures may take locks of their own
  std::lock_guard lock(mutex_);
  destroyed_ = true;
  if (lateAnswers_ == 0) dropped = std::exchange(handlers_, {});
}

bool FullScreenAd::IsDestroyed() const {
  std::lock_guard lock(mutex_);
  return destroyed_;
}

void FullScreenAd::SetOnFullScreenContentClosed(std::function<void()> handler) {
  std::lock_guard lock(mutex_);
  handlers_.closed = std::move(handler);
}

void FullScreenAd::SetOnFullScreenContentFailed(std::function<void(const AdError&)> handler) {
  std::lock_guard lock(mutex_);
  handlers_.failed = std::move(handler);
}

void FullScreenAd::StartShow(std::function<void(const Reward&)> onReward) {
  auto core = core_.lock();
  if (!core) return;
  bool showable = false;
  {
    std::lock_guard lock(mutex_);
    if (destroyed_) {
      engine::Log::Warning(std::string("ads: show asked of a destroyed ") + AdKindName(kind_) + " ad");
      return;
    }
    showable = canShow_ && !shown_;
    shown_ = true;  // an ad is spent by its first show, whatever comes of it
  }
  if (!showable) {
    ShowAnswer failure = ShowAnswer::Failure();
    // Replaces the default internal error, so the failed handler can tell a refused show from a
    // failed one.
    failure.error = {AdError::kNotReady, "the ad cannot be shown"};
    Schedule(*core, std::move(failure), std::move(onReward));
    return;
  }
  // A scripted answer takes precedence, and the presenter is then not asked.
  if (auto scripted = core->NextShow(kind_)) {
    Schedule(*core, std::move(*scripted), std::move(onReward));
    return;
  }
  auto presenter = core->Presenter();
  if (!presenter) return;
  auto reported = std::make_shared<std::atomic<bool>>(false);
  std::weak_ptr<AdsCore> weakCore = core;
  // Holds the ad strongly, so it lives as long as the callback, but the core only weakly, so an
  // open ad doesn't prolong the core's life.
  auto done = [self = shared_from_this(), weakCore, reported, onReward = std::move(onReward)](bool earned) {
    if (reported->exchange(true)) return;  // a presenter closes an ad once, however often it is clicked
    auto alive = weakCore.lock();
    if (!alive) return;
    ShowAnswer answer;
    // Otherwise the default answer stands, which is Closed alone.
    if (earned && self->kind_ == AdKind::Rewarded) answer.events = {ShowEvent::Reward, ShowEvent::Closed};
    self->Schedule(*alive, std::move(answer), onReward);
  };
  presenter->Present({kind_, unitId_}, std::move(done));
}

void FullScreenAd::Schedule(AdsCore& core, ShowAnswer answer, std::function<void(const Reward&)> onReward) {
  // Returns before counting: an answer that never comes would keep lateAnswers_ above zero and the
  // handlers held after Destroy.
  if (core.Resolve(answer.timing).IsNever()) return;
  if (answer.afterDestroy) {
    std::lock_guard lock(mutex_);
    ++lateAnswers_;
  }
  // Copied first, because the call below moves answer into the lambda and argument evaluation
  // order is not fixed.
  const auto timing = answer.timing;
  core.Deliver(timing, [self = shared_from_this(), answer = std::move(answer), onReward = std::move(onReward)] {
    self->Report(answer, onReward);
  });
}

void FullScreenAd::Report(const ShowAnswer& answer, const std::function<void(const Reward&)>& onReward) {
  for (ShowEvent event : answer.events) {
    Handlers handlers;
    {
      std::lock_guard lock(mutex_);
      // Checked again for each event: with {Reward, Closed}, a reward callback that destroys the
      // ad suppresses Closed, unless the answer is marked afterDestroy.
      if (destroyed_ && !answer.afterDestroy) return;
      handlers = handlers_;
    }
    switch (event) {
      case ShowEvent::Reward:
        if (onReward) onReward(Reward{});
        break;
      case ShowEvent::Closed:
        if (handlers.closed) handlers.closed();
        break;
      case ShowEvent::Failed:
        if (handlers.failed) handlers.failed(answer.error);
        break;
    }
  }
  if (answer.afterDestroy) {
    Handlers dropped;
    std::lock_guard lock(mutex_);
    if (--lateAnswers_ == 0 && destroyed_) dropped = std::exchange(handlers_, {});
  }
}

}  // namespace ads
