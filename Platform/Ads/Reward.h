#pragma once

#include <string>

namespace ads {

// What a rewarded ad grants when it is watched far enough.
struct Reward {
  std::string type = "reward";
  int amount = 1;
};

}  // namespace ads
