#pragma once

namespace engine {

// Insets from the four edges of a rect, in canvas units; written [left, right, top, bottom].
struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  // In float: two insets near the int limits would overflow an int sum.
  float Horizontal() const { return static_cast<float>(left) + static_cast<float>(right); }
  float Vertical() const { return static_cast<float>(top) + static_cast<float>(bottom); }
  constexpr bool operator==(const RectOffset&) const = default;
};

}  // namespace engine
