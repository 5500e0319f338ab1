#pragma once

#include <optional>

#include "Platform/Ads/AdError.h"
#include "Platform/Ads/Timing.h"

namespace ads {

// How the simulated network answers one load (a banner's, an interstitial's or a rewarded
// ad's). Unset timing takes the service's default; Timing::Never() never answers.
struct LoadAnswer {
  bool loaded = true;
  AdError error = {AdError::kNoFill, "no ad to show"};  // when not loaded
  bool canShow = true;  // what a delivered full-screen ad says when asked whether it can show
  std::optional<Timing> timing;
  bool afterDestroy = false;  // a banner's answer still reports after the view was destroyed

  static LoadAnswer Success() { return {}; }
  static LoadAnswer Failure() {
    LoadAnswer a;
    a.loaded = false;
    return a;
  }
  static LoadAnswer Never() { return Success().At(Timing::Never()); }

  LoadAnswer At(Timing when) const {
    LoadAnswer a = *this;
    a.timing = when;
    return a;
  }
  LoadAnswer NotShowable() const {
    LoadAnswer a = *this;
    a.canShow = false;
    return a;
  }
  LoadAnswer EvenAfterDestroy() const {
    LoadAnswer a = *this;
    a.afterDestroy = true;
    return a;
  }
};

}  // namespace ads
