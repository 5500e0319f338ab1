#pragma once

#include <functional>
#include <string>

#include "Platform/Ads/AdKind.h"

namespace ads {

// What a shown full-screen ad asks the screen to present.
struct AdPresentation {
  AdKind kind = AdKind::Interstitial;
  std::string unitId;
};

// Puts a shown full-screen ad in front of the player: in the playable game a placeholder
// screen that the game or the engine draws, closed by a click. Present is called on the
// thread that asked for the show (the main loop); the presenter calls done once, on the main
// loop, when the player is through: earned tells whether a rewarded ad granted its reward.
// The service then reports the ad's events with its own timing.
class AdPresenter {
 public:
  using Done = std::function<void(bool earned)>;

  virtual ~AdPresenter() = default;
  virtual void Present(const AdPresentation& presentation, Done done) = 0;
};

}  // namespace ads
