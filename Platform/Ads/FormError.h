#pragma once

#include <string>

namespace ads {

// Why a consent-information update or the consent form failed.
struct FormError {
  int code = 0;
  std::string message;
};

}  // namespace ads
