#pragma once

#include <optional>
#include <utility>

#include "Platform/Ads/FormError.h"
#include "Platform/Ads/Timing.h"

namespace ads {

// How the player answers one consent form that the module had to show.
struct ConsentFormAnswer {
  std::optional<FormError> error;  // an error leaves the form required
  bool canRequestAds = true;       // once answered without an error
  std::optional<Timing> timing;

  static ConsentFormAnswer Answered(bool canRequestAds = true) {
    ConsentFormAnswer a;
    a.canRequestAds = canRequestAds;
    return a;
  }
  static ConsentFormAnswer Error(FormError error) {
    ConsentFormAnswer a;
    a.error = std::move(error);
    return a;
  }
  ConsentFormAnswer At(Timing when) const {
    ConsentFormAnswer a = *this;
    a.timing = when;
    return a;
  }
};

}  // namespace ads
