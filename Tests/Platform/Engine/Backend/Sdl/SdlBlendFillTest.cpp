#include "Platform/Engine/Backend/Sdl/SdlBlendFill.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "Platform/Engine/Backend/Sdl/SdlHandles.h"

namespace {

using engine::SdlBlendFill;

// Channel k (r, g, b, a) of pixel (x, y).
int At(const SDL_Surface& s, int x, int y, int k) {
  return static_cast<const uint8_t*>(s.pixels)[y * s.pitch + x * 4 + k];
}

TEST(SdlBlendFill, BlendsInsideTheRectOnlyAndLeavesTheDestinationOpaque) {
  // 37 wide, so rows end in a part of a run of four pixels.
  engine::SdlSurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 37, 5, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
  SdlBlendFill::Fill(*s, {1, 1, 40, 3}, {1, 0, 0, 0.5f});  // runs past the right edge
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 37; ++x) {
      const bool inside = x >= 1 && y >= 1 && y <= 3;
      EXPECT_NEAR(At(*s, x, y, 0), inside ? 128 : 0, 1) << x << "," << y;
      EXPECT_NEAR(At(*s, x, y, 2), inside ? 127 : 255, 1) << x << "," << y;
      EXPECT_EQ(At(*s, x, y, 3), 255);
    }
  }
  SdlBlendFill::Fill(*s, {0, 0, 37, 5}, {1, 1, 1, 0});
  EXPECT_EQ(At(*s, 0, 0, 0), 0);  // a clear colour changes nothing
}

}  // namespace
