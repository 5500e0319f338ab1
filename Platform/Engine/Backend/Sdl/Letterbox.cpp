/*
 * Fits a screen of fixed size into a window and maps points back. Scale gives the uniform factor,
 * Viewport the centred rectangle it leads to, and ToScreen inverts that rectangle. Until a window
 * size is set, the viewport is the screen itself.
 */
#include "Platform/Engine/Backend/Sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Letterbox::Scale() const {
  if (screenWidth_ <= 0 || screenHeight_ <= 0 || windowWidth_ <= 0 || windowHeight_ <= 0) return 1;
  // The tighter side decides: a 500x1000 screen in a 1000x1000 window takes min(2, 1) = 1, leaving
  // bars of 250 on the left and right.
  return std::min(static_cast<float>(windowWidth_) / static_cast<float>(screenWidth_),
                  static_cast<float>(windowHeight_) / static_cast<float>(screenHeight_));
}

Letterbox::Area Letterbox::Viewport() const {
  if (windowWidth_ <= 0 || windowHeight_ <= 0) return {0, 0, screenWidth_, screenHeight_};
  const float scale = Scale();
  // The fitted side is the window's exactly; the other is rounded and centred.
  const int width = std::clamp(static_cast<int>(std::lround(static_cast<float>(screenWidth_) * scale)), 1, windowWidth_);
  // At least one pixel remains in a very thin window, so ToScreen does not divide by zero.
  const int height = std::clamp(static_cast<int>(std::lround(static_cast<float>(screenHeight_) * scale)), 1, windowHeight_);
  return {(windowWidth_ - width) / 2, (windowHeight_ - height) / 2, width, height};
}

Vec2 Letterbox::ToScreen(Vec2 window) const {
  const Area view = Viewport();
  // Each axis has its own factor because rounding can make the two differ slightly.
  const float sx = static_cast<float>(screenWidth_) / static_cast<float>(view.width);
  const float sy = static_cast<float>(screenHeight_) / static_cast<float>(view.height);
  return {(window.x - static_cast<float>(view.x)) * sx,
          static_cast<float>(screenHeight_) - (window.y - static_cast<float>(view.y)) * sy};
}

// The right and top edges are excluded, though ClampToScreen can return points on them.
bool Letterbox::OnScreen(Vec2 screen) const {
  return screen.x >= 0 && screen.y >= 0 && screen.x < static_cast<float>(screenWidth_) &&
         screen.y < static_cast<float>(screenHeight_);
}

Vec2 Letterbox::ClampToScreen(Vec2 screen) const {
  return {std::clamp(screen.x, 0.0f, static_cast<float>(screenWidth_)),
          std::clamp(screen.y, 0.0f, static_cast<float>(screenHeight_))};
}

}  // namespace engine
