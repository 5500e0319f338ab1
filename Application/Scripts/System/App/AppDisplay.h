#pragma once

#include <cstdint>

class AppScene;

// Fits a newly loaded screen's layer canvases to the device: screens longer than the
// reference layout scale with their width (portrait) or height (landscape); objects named
// "Center" move by the insets.
class AppDisplay {
 public:
  enum class AnchorKind : int32_t { Top = 0, Center = 1, Bottom = 2, Right = 3, Left = 4 };

  void AdjustCanvas(AppScene* scene_);
  void AdjustAnchor(AppScene* scene_);
};
