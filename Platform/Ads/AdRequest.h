#pragma once

#include <map>
#include <string>

namespace ads {

// One ask for an ad: what the network gets besides the unit id.
class AdRequest {
 public:
  using ExtraMap = std::map<std::string, std::string>;

  AdRequest& AddExtra(std::string key, std::string value) {
    extras_[std::move(key)] = std::move(value);
    return *this;
  }
  const ExtraMap& Extras() const { return extras_; }

 private:
  ExtraMap extras_;
};

}  // namespace ads
