#include "Platform/Engine/Backend/Sdl/SdlTurnedBlit.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "Platform/Engine/Backend/Sdl/SdlHandles.h"

namespace {

using engine::Affine2;
using engine::SdlTurnedBlit;

constexpr int kSide = 16;

// A small target surface filled with one colour.
struct Target {
  explicit Target(uint32_t rgba) : surface(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32)) {
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) Set(x, y, rgba);
  }
  uint8_t* At(int x, int y) const { return static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * 4; }
  void Set(int x, int y, uint32_t rgba) const {
    for (int k = 0; k < 4; ++k) At(x, y)[k] = static_cast<uint8_t>(rgba >> (24 - 8 * k));
  }
  uint32_t Get(int x, int y) const {
    const uint8_t* p = At(x, y);
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 | p[3];
  }
  engine::SdlSurfacePtr surface;
};

// A w x h picture of the given texels (RGBA as 0xRRGGBBAA) inside its transparent border.
struct Picture {
  Picture(int w, int h, const std::vector<uint32_t>& texels) : width(w), height(h), rgba(static_cast<size_t>((w + 2) * (h + 2)) * 4) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int k = 0; k < 4; ++k)
          rgba[(static_cast<size_t>((y + 1) * (w + 2) + x + 1)) * 4 + static_cast<size_t>(k)] =
              static_cast<uint8_t>(texels[static_cast<size_t>(y * w + x)] >> (24 - 8 * k));
  }
  SdlTurnedBlit::Source Source() const { return {rgba.data(), width, height}; }
  int width, height;
  std::vector<uint8_t> rgba;
};

constexpr SDL_Rect kWhole{0, 0, kSide, kSide};

// A 3 x 2 picture shown 1:1 with its lower left corner at (4, 4) in screen points (y up), turned
// about that corner.
Affine2 Turned(float degrees) { return Affine2::Translate({8, 8}) * Affine2::Rotate(degrees); }

TEST(SdlTurnedBlit, AQuarterTurnMovesEveryTexelWhole) {
  const std::vector<uint32_t> texels = {0xFF0000FF, 0x00FF00FF, 0x0000FFFF,  // top row
                                        0xFFFF00FF, 0x00FFFFFF, 0xFF00FFFF};
  const Picture picture(3, 2, texels);
  for (const bool blend : {false, true}) {
    Target target(0x000000FF);
    SdlTurnedBlit::Draw(*target.surface, kWhole, picture.Source(), Turned(90), {0, 0, 3, 2}, {1, 1, 1, 1}, blend);
    // Turned left about (8, 8): local (x, y) lands on screen (8 - y, 8 + x); surface rows run
    // down from the top, so texel (column c, row r from the top) is pixel (6 + r, 7 - c).
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 3; ++c)
        EXPECT_EQ(target.Get(6 + r, kSide - 1 - (8 + c)), texels[static_cast<size_t>(r * 3 + c)])
            << "texel " << c << "," << r << " blend " << blend;
    // Just outside the turned rect nothing was drawn (the border fades to nothing).
    EXPECT_EQ(target.Get(5, 3), 0x000000FFu);
    EXPECT_EQ(target.Get(8, 6), 0x000000FFu);
  }
}

TEST(SdlTurnedBlit, TintAndAlphaBlendLikeTheRenderer) {
  const Picture picture(2, 2, {0xFFFFFF80, 0xFFFFFF80, 0xFFFFFF80, 0xFFFFFF80});
  Target target(0x000000FF);
  // Half a turn leaves the texel centres on pixel centres.
  SdlTurnedBlit::Draw(*target.surface, kWhole, picture.Source(), Turned(180), {0, 0, 2, 2}, {1, 0.5f, 0, 1}, true);
  // Half-transparent red-orange over black: about half of (255, 128, 0).
  const uint32_t pixel = target.Get(6, 8);
  EXPECT_NEAR(static_cast<int>(pixel >> 24), 128, 2);
  EXPECT_NEAR(static_cast<int>(pixel >> 16 & 0xFF), 64, 2);
  EXPECT_EQ(pixel >> 8 & 0xFF, 0u);
  EXPECT_EQ(pixel & 0xFF, 0xFFu);  // the destination stays opaque
}

TEST(SdlTurnedBlit, DrawsNothingOutsideTheClipOrForADegenerateMap) {
  const Picture picture(3, 2, std::vector<uint32_t>(6, 0xFFFFFFFF));
  Target clipped(0x000000FF);
  const SDL_Rect left{0, 0, 7, kSide};
  SdlTurnedBlit::Draw(*clipped.surface, left, picture.Source(), Turned(90), {0, 0, 3, 2}, {1, 1, 1, 1}, true);
  EXPECT_EQ(clipped.Get(6, 7), 0xFFFFFFFFu);
  EXPECT_EQ(clipped.Get(7, 7), 0x000000FFu);

  Target flat(0x000000FF);
  SdlTurnedBlit::Draw(*flat.surface, kWhole, picture.Source(), Turned(90) * Affine2::Scale(0, 1), {0, 0, 3, 2},
                      {1, 1, 1, 1}, true);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) ASSERT_EQ(flat.Get(x, y), 0x000000FFu);
}

}  // namespace
