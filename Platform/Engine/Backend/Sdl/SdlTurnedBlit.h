#pragma once

#include <SDL.h>

#include <cstdint>

#include "Platform/Engine/Math/Color.h"
#include "Platform/Engine/Math/Rect.h"
#include "Platform/Engine/UI/Affine2.h"

namespace engine {

// A turned or sheared picture drawn straight into a 32-bit RGBA surface: bilinear, tinted,
// blended like the renderer's own copies. SDL's software triangles cost several times a plain
// copy; this walks only the pixels inside the turned rect, row span by row span.
class SdlTurnedBlit {
 public:
  // Straight-alpha RGBA, rows top to bottom, inside a transparent border of one texel: the
  // buffer holds (width + 2) x (height + 2) texels.
  struct Source {
    const uint8_t* rgba = nullptr;
    int width = 0;
    int height = 0;
  };

  // `toScreen` maps `local` to screen points (y up, `target->h` high); `clip` is in surface
  // pixels (y down). Nothing is drawn for a degenerate map.
  static void Draw(SDL_Surface& target, const SDL_Rect& clip, const Source& source, const Affine2& toScreen,
                   const Rect& local, Color tint, bool blend);
};

}  // namespace engine
