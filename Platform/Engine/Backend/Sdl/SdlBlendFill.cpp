/*
 * Blends one colour over a rectangle of a surface in whole numbers, with the colour's share worked
 * out once and repeated over the rows.
 */
#include "Platform/Engine/Backend/Sdl/SdlBlendFill.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

void SdlBlendFill::Fill(SDL_Surface& target, const SDL_Rect& rect, Color color) {
  // Clipped to the surface's bounds only; a clip rectangle set on the surface is not consulted.
  const int x0 = std::max(rect.x, 0), x1 = std::min(rect.x + rect.w, target.w);
  const int y0 = std::max(rect.y, 0), y1 = std::min(rect.y + rect.h, target.h);
  if (x0 >= x1 || y0 >= y1) return;
  auto channel = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  const uint32_t a = channel(color.a);
  if (a == 0) return;
  // Stretches 0..255 to 0..256 so that the shift by 8 divides exactly: 255 gives 256 and keeps
  // nothing, 128 gives 129 and keeps 127.
  const uint32_t w = a + (a >> 7), keep = 256 - w;
  // The colour already weighted, the destination's alpha going towards opaque; a run of four
  // pixels at a time lets the compiler use vector lanes.
  const uint32_t add[4] = {channel(color.r) * w, channel(color.g) * w, channel(color.b) * w, 255 * w};
  uint16_t pattern[16];
  // The largest entry is 255 * 256 = 65280, which 16 bits hold.
  for (int i = 0; i < 16; ++i) pattern[i] = static_cast<uint16_t>(add[i % 4]);
  const size_t bytes = static_cast<size_t>(x1 - x0) * 4;
  for (int y = y0; y < y1; ++y) {
    uint8_t* row = static_cast<uint8_t*>(target.pixels) + static_cast<size_t>(y) * static_cast<size_t>(target.pitch) +
                   static_cast<size_t>(x0) * 4;
    size_t i = 0;
    for (; i + 16 <= bytes; i += 16) {
      for (int k = 0; k < 16; ++k) row[i + k] = static_cast<uint8_t>((pattern[k] + row[i + k] * keep) >> 8);
    }
    for (; i < bytes; ++i) row[i] = static_cast<uint8_t>((pattern[i % 16] + row[i] * keep) >> 8);
  }
}

}  // namespace engine
