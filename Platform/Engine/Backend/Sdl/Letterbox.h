#pragma once

#include "Platform/Engine/Math/Vec2.h"

namespace engine {

// The game's screen in a window of any size, as a phone's screen would sit in it: the screen
// keeps its size for the whole run and is scaled uniformly to fit the window's drawn pixels,
// centred, with bars where the shapes differ. Pointer positions come back through the same
// map. Window pixels count from the top left, y down; screen points from the bottom left, y up.
class Letterbox {
 public:
  struct Area {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Area&, const Area&) = default;
  };

  Letterbox(int screenWidth, int screenHeight) : screenWidth_(screenWidth), screenHeight_(screenHeight) {}

  void SetWindow(int width, int height) {
    windowWidth_ = width;
    windowHeight_ = height;
  }
  int ScreenWidth() const { return screenWidth_; }
  int ScreenHeight() const { return screenHeight_; }

  // Window pixels per screen pixel.
  float Scale() const;
  // Where the screen is drawn in the window.
  Area Viewport() const;
  // The screen point under a window pixel's centre; it may lie outside the screen, in a bar.
  Vec2 ToScreen(Vec2 window) const;
  bool OnScreen(Vec2 screen) const;
  // The nearest point on the screen: a finger cannot leave it.
  Vec2 ClampToScreen(Vec2 screen) const;

 private:
  int screenWidth_;
  int screenHeight_;
  int windowWidth_ = 0;
  int windowHeight_ = 0;
};

}  // namespace engine
