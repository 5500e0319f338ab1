#pragma once

#include "Platform/Engine/Math/Rect.h"
#include "Platform/Engine/Math/Vec2.h"

namespace engine {

// The UI placement of an object under a canvas. The anchored position is the object's local
// position (x, y): the pivot's offset from the point the anchors give inside the parent's rect.
struct RectTransform {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{0, 0};
  // Written by the layout pass, in canvas units; not authored.
  Rect computed{};
};

}  // namespace engine
