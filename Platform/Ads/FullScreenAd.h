#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "Platform/Ads/AdError.h"
#include "Platform/Ads/AdKind.h"
#include "Platform/Ads/Reward.h"
#include "Platform/Ads/ShowAnswer.h"

namespace ads {

class AdsCore;

// A loaded interstitial or rewarded ad of the simulated service. It can be shown once, and only
// when its load said it could; a show that cannot start reports the failed event. Destroy
// detaches its handlers: nothing is reported afterwards, unless a script asked for late events.
// A report already running on another thread may still end after Destroy returns. Thread-safe.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  virtual ~FullScreenAd() = default;
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  AdKind Kind() const { return kind_; }
  const std::string& UnitId() const { return unitId_; }
  // Not shown yet, not destroyed, and the network let it show.
  bool CanShow() const;
  void Destroy();
  bool IsDestroyed() const;

  void SetOnFullScreenContentClosed(std::function<void()> handler);
  void SetOnFullScreenContentFailed(std::function<void(const AdError&)> handler);

 protected:
  FullScreenAd(std::weak_ptr<AdsCore> core, AdKind kind, std::string unitId, bool canShow);
  void StartShow(std::function<void(const Reward&)> onReward);

 private:
  struct Handlers {
    std::function<void()> closed;
    std::function<void(const AdError&)> failed;
  };

  void Schedule(AdsCore& core, ShowAnswer answer, std::function<void(const Reward&)> onReward);
  void Report(const ShowAnswer& answer, const std::function<void(const Reward&)>& onReward);

  std::weak_ptr<AdsCore> core_;
  const AdKind kind_;
  const std::string unitId_;
  const bool canShow_;

  mutable std::mutex mutex_;
  bool shown_ = false;
  bool destroyed_ = false;
  int lateAnswers_ = 0;
  Handlers handlers_;
};

}  // namespace ads
