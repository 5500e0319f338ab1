#pragma once

#include <string>

namespace ads {

// Why a load or a show failed.
struct AdError {
  static constexpr int kInternal = 0;
  static constexpr int kNoFill = 3;
  static constexpr int kNotReady = 4;  // show asked of an ad that cannot be shown

  int code = kInternal;
  std::string message;
};

}  // namespace ads
