/*
 * Tells three ad formats apart and gives each a lower-case name, "?" for other values.
 */
#pragma once

namespace ads {

enum class AdKind { Banner, Interstitial, Rewarded };

inline const char* AdKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Banner: return "banner";
    case AdKind::Interstitial: return "interstitial";
    case AdKind::Rewarded: return "rewarded";
  }
  return "?";
}

}  // namespace ads
