#pragma once

namespace ads {

// Settings sent with a consent-information update.
struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
};

}  // namespace ads
