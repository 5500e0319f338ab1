#include "Platform/Ads/AdSize.h"

#include <algorithm>

namespace ads {

AdSize AdSize::PortraitAnchoredAdaptive(int width) {
  width = std::max(width, 0);
  // A sixth-ish of the width, kept within what a bottom strip may take of a phone screen.
  const int height = std::clamp((width * 10 + 32) / 64, 50, 90);
  return AdSize(Kind::AnchoredAdaptive, width, height);
}

std::string AdSize::ToString() const {
  const char* prefix = kind_ == Kind::Smart ? "smart " : kind_ == Kind::AnchoredAdaptive ? "adaptive " : "";
  return prefix + std::to_string(width_) + "x" + std::to_string(height_);
}

}  // namespace ads
