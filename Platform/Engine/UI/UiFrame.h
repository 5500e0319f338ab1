#pragma once

#include <cstdint>
#include <vector>

#include "Platform/Engine/Math/Rect.h"
#include "Platform/Engine/Math/Vec2.h"
#include "Platform/Engine/UI/Affine2.h"

namespace engine {

class Graphic;

// What one layout pass found to draw, in drawing order (the last is on top). Its pointers are
// for use right after the pass that made it: rendering and hit tests lay out first.
struct UiFrame {
  struct Item {
    const Graphic* graphic = nullptr;
    Affine2 toScreen;  // the object's layout space to screen pixels (origin bottom left, y up)
    Rect rect;         // the object's rect in its layout space
    bool clipped = false;
    Rect clip;         // screen pixels
    bool hittable = true;  // false when its canvas's hit testing is switched off
  };

  Vec2 screen{};
  std::vector<Item> items;
  // Counts the layout passes that made this frame: one already drawn has nothing new to show.
  uint64_t pass = 0;
};

}  // namespace engine
