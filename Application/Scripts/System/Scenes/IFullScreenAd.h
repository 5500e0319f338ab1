#pragma once

#include <functional>

// A full-screen ad as ManagerBase::AdsMobShow shows it: its close action, whether its load has
// settled, and the show. After Show it runs its close action exactly once.
class IFullScreenAd {
 public:
  virtual ~IFullScreenAd() = default;

  virtual void SetOnClose(std::function<void()> value_) = 0;
  // An ad has loaded and ads may be requested.
  virtual bool IsLoaded() const = 0;
  // The load or the show failed, or ads may not be requested at all.
  virtual bool IsFailed() const = 0;
  virtual void Show() = 0;
};
