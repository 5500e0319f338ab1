#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "Application/Scripts/Game/System/Plugin/Ads/Base/Interface/IAds.h"
#include "Application/Scripts/Game/System/Plugin/Ads/Base/Interface/IAdsEvent.h"
#include "Application/Scripts/System/Scenes/IFullScreenAd.h"
#include "Platform/Ads/AdRequest.h"
#include "Platform/Ads/FullScreenAd.h"

namespace ads {
class AdsService;
}
namespace engine {
class MainThreadQueue;
}

// Base of the ad wrappers: the screens' actions, the two consent flags copied in by the ads
// manager, and one load status. A plain object, used on the main loop; the service may answer
// on a thread of its own, so its handlers reach a shared state, never the wrapper. The screens'
// actions run on the main loop only: an answer from another thread posts them there. Once
// Release returns, nothing the released ad still reports changes the status or runs an action.
class AdsBase : public IAds, public IAdsEvent, public IFullScreenAd {
 public:
  enum class LoadStatus : int32_t { None = 0, Success = 1, Failed = 2 };
  // The code every failure hands OnFailed.
  static constexpr int32_t FailedCode = 1;

  AdsBase();
  ~AdsBase() override;
  AdsBase(const AdsBase&) = delete;
  AdsBase& operator=(const AdsBase&) = delete;

  // Asks for an ad with a new request.
  void Load() final;
  void Show() override = 0;
  virtual void Hide() = 0;

  Action OnClose() const override;
  void SetOnClose(Action value_) override;
  Action OnComplete() const override;
  void SetOnComplete(Action value_) override;
  Action OnLoaded() const override;
  void SetOnLoaded(Action value_) override;
  Action OnStop() const override;
  void SetOnStop(Action value_) override;
  FailedAction OnFailed() const override;
  void SetOnFailed(FailedAction value_) override;

  virtual std::string AndroidAdUnitId() const = 0;
  virtual std::string AndroidAdUnitIdSample() const = 0;
  virtual std::string IosAdUnitId() const = 0;
  virtual std::string IosAdUnitIdSample() const = 0;
  std::string AdUnitId() const { return AndroidAdUnitId(); }

  LoadStatus Status() const;
  // An ad has loaded and ads may be requested.
  bool IsLoaded() const override;
  // A load or a show failed, or ads may not be requested at all.
  bool IsFailed() const override;

  // Tracking allowed: false asks every request for non-personalised ads.
  bool IsTrackingEnable = false;
  // Ads may be requested; false keeps every request from reaching the service.
  bool IsRequestAds = false;

 protected:
  // What the service's handlers reach. It is shared with them, so a wrapper that is gone leaves
  // them nothing to touch. The gate lets one handler run at a time and makes Release wait for
  // one that is running; it is recursive because the service may answer inside the asking call.
  struct State : std::enable_shared_from_this<State> {
    explicit State(engine::MainThreadQueue* mainLoop_) : mainLoop(mainLoop_) {}

    engine::MainThreadQueue* const mainLoop;  // none without an engine: actions run where reported
    mutable std::recursive_mutex gate;
    std::atomic<LoadStatus> status{LoadStatus::None};
    uint64_t attached = 0;     // the ad whose reports count; Release moves it on
    bool showPending = false;  // a show was asked for and has not ended
    std::shared_ptr<ads::FullScreenAd> held;
    Action onClose;
    Action onComplete;
    Action onLoaded;
    Action onStop;
    FailedAction onFailed;

    // Wraps a handler so that it runs under the gate, and only while the ad attached now is.
    template <class... Args, class F>
    std::function<void(Args...)> Guard(F handler_) {
      return [weak = weak_from_this(), ad = attached, handler_](Args... args_) {
        auto state = weak.lock();
        if (!state) return;
        std::lock_guard lock(state->gate);
        if (state->attached != ad) return;
        handler_(*state, args_...);
      };
    }

    void SetStatus(LoadStatus status_) { status.store(status_, std::memory_order_release); }
    // Runs one of the screen's actions now when this is the main loop, else posts it there to
    // run if the ad it came from is still attached then. Under the gate.
    void Hand(const Action& action_);
    void Hand(const FailedAction& action_, int32_t code_);
    void Loaded();
    void Failed();
    // A full-screen load's answer: the ad, or none and an error.
    void Delivered(std::shared_ptr<ads::FullScreenAd> ad_, bool failed_);
    // Full-screen content closed: ends the pending show.
    void Closed();
    // The service reports that the pending show failed: ends it.
    void ShowFailed();
    // A show that cannot start ends like a closed one.
    void CannotShow();
    // Detaches the held ad and whatever is still on its way.
    void Detach();
  };

  virtual void load(const ads::AdRequest& request_) = 0;
  // A new request; without tracking it asks for non-personalised ads.
  ads::AdRequest adRequest() const;
  // The engine's ads service, or none.
  static ads::AdsService* Service();

  const std::shared_ptr<State> state_;
};
