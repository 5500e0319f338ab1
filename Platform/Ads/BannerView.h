#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "Platform/Ads/AdError.h"
#include "Platform/Ads/AdPosition.h"
#include "Platform/Ads/AdRequest.h"
#include "Platform/Ads/AdSize.h"
#include "Platform/Ads/LoadAnswer.h"

namespace ads {

class AdsCore;

// A banner view of the simulated service (AdsService::CreateBanner makes them). Visible from
// the start; it shows an ad once a load has delivered one. Destroy detaches its handlers:
// nothing is reported afterwards, unless a script asked for a late answer. A report already
// running on another thread may still end after Destroy returns. Thread-safe.
class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  // What a placeholder strip draws.
  struct State {
    std::string unitId;
    AdSize size;
    AdPosition position;
    bool visible = false;
    bool loaded = false;  // an ad is in the view
  };

  BannerView(std::weak_ptr<AdsCore> core, std::string unitId, AdSize size, AdPosition position);

  void Load(const AdRequest& request);
  void Show();
  void Hide();
  void Destroy();

  void SetOnLoaded(std::function<void()> handler);
  void SetOnLoadFailed(std::function<void(const AdError&)> handler);
  void SetOnFullScreenContentClosed(std::function<void()> handler);

  const std::string& UnitId() const { return unitId_; }
  AdSize Size() const { return size_; }
  AdPosition Position() const { return position_; }
  State GetState() const;
  bool IsDestroyed() const;

 private:
  friend class AdsService;

  struct Handlers {
    std::function<void()> loaded;
    std::function<void(const AdError&)> loadFailed;
    std::function<void()> contentClosed;
  };

  void ReportLoad(const LoadAnswer& answer);
  void ReportContentClosed();
  // With the lock held; gives back the handlers to drop once it is released.
  Handlers SettleLateAnswer();

  std::weak_ptr<AdsCore> core_;
  const std::string unitId_;
  const AdSize size_;
  const AdPosition position_;

  mutable std::mutex mutex_;
  bool visible_ = true;
  bool loaded_ = false;
  bool destroyed_ = false;
  int lateAnswers_ = 0;
  Handlers handlers_;
};

}  // namespace ads
