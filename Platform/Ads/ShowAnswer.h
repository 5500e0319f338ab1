#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "Platform/Ads/AdError.h"
#include "Platform/Ads/Timing.h"

namespace ads {

// What a full-screen ad reports while it is shown, in order.
enum class ShowEvent {
  Reward,  // the rewarded ad's reward callback; an interstitial has none and skips it
  Closed,  // full-screen content closed
  Failed,  // full-screen content failed to show
};

// How the simulated network answers one show. The events arrive together, in order, once the
// timing is due; a duplicate is simply listed twice. Unset timing takes the service's default.
struct ShowAnswer {
  std::vector<ShowEvent> events = {ShowEvent::Closed};
  AdError error = {AdError::kInternal, "the ad failed to show"};  // for Failed
  std::optional<Timing> timing;
  bool afterDestroy = false;  // still report after the ad was destroyed, as a careless network would

  static ShowAnswer Events(std::vector<ShowEvent> events) {
    ShowAnswer a;
    a.events = std::move(events);
    return a;
  }
  static ShowAnswer Close() { return Events({ShowEvent::Closed}); }
  static ShowAnswer RewardThenClose() { return Events({ShowEvent::Reward, ShowEvent::Closed}); }
  static ShowAnswer CloseWithoutReward() { return Events({ShowEvent::Closed}); }
  static ShowAnswer Failure() { return Events({ShowEvent::Failed}); }

  ShowAnswer At(Timing when) const {
    ShowAnswer a = *this;
    a.timing = when;
    return a;
  }
  ShowAnswer EvenAfterDestroy() const {
    ShowAnswer a = *this;
    a.afterDestroy = true;
    return a;
  }
};

}  // namespace ads
