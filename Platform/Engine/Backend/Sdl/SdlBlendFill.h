#pragma once

#include <SDL.h>

#include "Platform/Engine/Math/Color.h"

namespace engine {

// A translucent rect filled straight into a 32-bit RGBA surface, as the renderer's blended fill
// draws it but several times faster: full-screen overlays are drawn every frame of a change.
class SdlBlendFill {
 public:
  // `rect` in surface pixels, already clipped or not; the colour's alpha blends it.
  static void Fill(SDL_Surface& target, const SDL_Rect& rect, Color color);
};

}  // namespace engine
