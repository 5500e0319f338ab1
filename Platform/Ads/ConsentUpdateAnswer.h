#pragma once

#include <optional>
#include <utility>

#include "Platform/Ads/FormError.h"
#include "Platform/Ads/Timing.h"

namespace ads {

// How the simulated consent module answers one consent-information update.
struct ConsentUpdateAnswer {
  std::optional<FormError> error;  // an error leaves the consent state as it was
  bool formRequired = false;       // then ads may not be requested until the form is answered
  bool canRequestAds = true;       // when no form is required
  std::optional<Timing> timing;

  static ConsentUpdateAnswer NoForm(bool canRequestAds = true) {
    ConsentUpdateAnswer a;
    a.canRequestAds = canRequestAds;
    return a;
  }
  static ConsentUpdateAnswer FormRequired() {
    ConsentUpdateAnswer a;
    a.formRequired = true;
    return a;
  }
  static ConsentUpdateAnswer Error(FormError error) {
    ConsentUpdateAnswer a;
    a.error = std::move(error);
    return a;
  }
  ConsentUpdateAnswer At(Timing when) const {
    ConsentUpdateAnswer a = *this;
    a.timing = when;
    return a;
  }
};

}  // namespace ads
