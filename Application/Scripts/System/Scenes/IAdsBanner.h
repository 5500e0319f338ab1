#pragma once

// The banner, which a full-screen ad hides (ManagerBase::AdsMobShow). The game's ads manager
// registers itself (Registered<IAdsBanner>) as it wakes.
class IAdsBanner {
 public:
  virtual ~IAdsBanner() = default;

  virtual void AdsMobBannerHide() = 0;
};
