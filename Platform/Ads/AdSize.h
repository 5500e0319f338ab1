#pragma once

#include <string>

namespace ads {

// A banner's size in density-independent pixels. A full-width size has width 0: it spans
// the screen, whatever its width.
class AdSize {
 public:
  enum class Kind { Fixed, Smart, AnchoredAdaptive };

  AdSize(int width, int height) : AdSize(Kind::Fixed, width, height) {}

  // The standard phone banner, 320×50.
  static AdSize Banner() { return AdSize(320, 50); }
  // Full width at the phone banner's height.
  static AdSize SmartBanner() { return AdSize(Kind::Smart, 0, 50); }
  // The given width at a height that grows with it, from 50 up to 90.
  static AdSize PortraitAnchoredAdaptive(int width);

  Kind GetKind() const { return kind_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsFullWidth() const { return kind_ == Kind::Smart; }
  bool operator==(const AdSize&) const = default;
  // "320x50", "smart 0x50", "adaptive 320x50".
  std::string ToString() const;

 private:
  AdSize(Kind kind, int width, int height) : kind_(kind), width_(width), height_(height) {}

  Kind kind_;
  int width_;
  int height_;
};

}  // namespace ads
