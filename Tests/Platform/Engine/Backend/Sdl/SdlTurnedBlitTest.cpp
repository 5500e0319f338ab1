#include "Platform/Engine/Backend/Sdl/SdlTurnedBlit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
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
  Picture(int w, int h, const std::vector<uint32_t>& texels) : width(w), height(h), rgba(SdlTurnedBlit::Source::Bytes(w, h)) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int k = 0; k < 4; ++k)
          rgba[Offset(x, y) + static_cast<size_t>(k)] = static_cast<uint8_t>(texels[static_cast<size_t>(y * w + x)] >> (24 - 8 * k));
  }
  size_t Offset(int x, int y) const {
    return SdlTurnedBlit::Source::Inside(width) + static_cast<size_t>(y) * SdlTurnedBlit::Source::Stride(width) +
           static_cast<size_t>(x) * 4;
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


// The straightforward way to draw the same thing, every pixel of the clip on its own: its
// centre mapped back into the picture, sampled bilinearly (texels outside it clear), tinted and
// blended in doubles. The blit must match it to rounding everywhere, edges included.
void DrawByHand(SDL_Surface& target, const SDL_Rect& clip, const Picture& picture, const Affine2& toScreen,
                const engine::Rect& local, engine::Color tint, bool blend) {
  const Affine2 back = toScreen.Inverse();
  auto texel = [&](int x, int y, int k) -> double {
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return 0;
    return picture.rgba[picture.Offset(x, y) + static_cast<size_t>(k)];
  };
  const double tints[4] = {tint.r, tint.g, tint.b, tint.a};
  for (int y = std::max(clip.y, 0); y < std::min(clip.y + clip.h, target.h); ++y) {
    for (int x = std::max(clip.x, 0); x < std::min(clip.x + clip.w, target.w); ++x) {
      const engine::Vec2 p = back.Apply({static_cast<float>(x) + 0.5f, static_cast<float>(target.h - y) - 0.5f});
      const double u = (p.x - local.x) / local.width * picture.width - 0.5;
      const double v = (local.YMax() - p.y) / local.height * picture.height - 0.5;
      const int iu = static_cast<int>(std::floor(u)), iv = static_cast<int>(std::floor(v));
      const double fu = u - iu, fv = v - iv;
      double c[4];
      for (int k = 0; k < 4; ++k) {
        c[k] = ((texel(iu, iv, k) * (1 - fu) + texel(iu + 1, iv, k) * fu) * (1 - fv) +
                (texel(iu, iv + 1, k) * (1 - fu) + texel(iu + 1, iv + 1, k) * fu) * fv) *
               tints[k];
      }
      uint8_t* out = static_cast<uint8_t*>(target.pixels) + y * target.pitch + x * 4;
      const double a = blend ? c[3] / 255 : 1;
      if (blend && c[3] < 0.5) continue;
      for (int k = 0; k < 3; ++k) out[k] = static_cast<uint8_t>(std::lround(c[k] * a + out[k] * (1 - a)));
      out[3] = static_cast<uint8_t>(std::lround(blend ? 255 * a + out[3] * (1 - a) : c[3]));
    }
  }
}

TEST(SdlTurnedBlit, MatchesTheStraightforwardDrawingAtEveryTurnSizeAndEdge) {
  // 13 x 9 texels: opaque, translucent and clear ones side by side, so a seam, a texel out of
  // place or a lost edge shows as a large difference.
  std::vector<uint32_t> texels;
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 13; ++x) {
      const uint32_t alpha = (x + y) % 5 == 0 ? 0 : (x * 7 + y) % 3 == 0 ? 0x60 : 0xFF;
      texels.push_back(static_cast<uint32_t>((x * 19) & 0xFF) << 24 | static_cast<uint32_t>((y * 29) & 0xFF) << 16 |
                       static_cast<uint32_t>((x * y * 11) & 0xFF) << 8 | alpha);
    }
  }
  const Picture patterned(13, 9, texels);
  // The same with a clear margin, two texels left and top, one right and bottom, drawn from
  // its visible part alone: its edges must fade as if the rows covered all of it.
  std::vector<uint32_t> margined = texels;
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 13; ++x)
      if (x < 2 || y < 2 || x > 11 || y > 7) margined[static_cast<size_t>(y * 13 + x)] = 0;
  const Picture framed(13, 9, margined);
  SdlTurnedBlit::Source trimmed = framed.Source();
  trimmed.trimmed = true;
  trimmed.visible = SdlTurnedBlit::Source::Visible(framed.rgba.data(), 13, 9);
  EXPECT_EQ(trimmed.visible.x, 2);
  EXPECT_EQ(trimmed.visible.y, 2);
  EXPECT_EQ(trimmed.visible.w, 10);
  EXPECT_EQ(trimmed.visible.h, 6);
  const std::pair<const Picture*, SdlTurnedBlit::Source> pictures[] = {{&patterned, patterned.Source()},
                                                                       {&framed, trimmed}};
  constexpr int kWide = 64;
  struct Case {
    const char* name;
    float degrees, scale, x, y;
    SDL_Rect clip;
    engine::Color tint;
  };
  const SDL_Rect all{0, 0, kWide, kWide};
  const Case cases[] = {
      {"a hair turned, as the title's logo rocks", 1.5f, 2.5f, 30, 30, all, {1, 1, 1, 1}},
      {"a hair the other way", -1.5f, 2.5f, 30, 30, all, {1, 1, 1, 1}},
      {"a ninth of a quarter", 10, 3, 32, 28, all, {1, 1, 1, 1}},
      {"an eighth", 45, 2.2f, 31.3f, 30.7f, all, {1, 1, 1, 1}},
      {"just past a quarter", 90.3f, 1, 30, 30, all, {1, 1, 1, 1}},
      {"half a turn, shrunk", 180, 0.6f, 25.5f, 34.25f, all, {1, 1, 1, 1}},
      {"three quarters, enlarged", 271, 4.1f, 33, 29, all, {1, 1, 1, 1}},
      {"tinted and translucent", 33, 2.5f, 30, 30, all, {0.5f, 1, 0.25f, 0.6f}},
      {"off the left and the top", 20, 3, 3, 60, all, {1, 1, 1, 1}},
      {"off the right and the bottom", -70, 3, 60, 4, all, {1, 1, 1, 1}},
      {"wholly off the surface", 30, 2, -40, 20, all, {1, 1, 1, 1}},
      {"cut by a clip", 15, 3, 30, 30, {20, 17, 19, 23}, {1, 1, 1, 1}},
      {"a clip beside the picture", 15, 1, 10, 10, {40, 40, 10, 10}, {1, 1, 1, 1}},
  };
  const std::pair<bool, SdlTurnedBlit::Lanes> ways[] = {{true, SdlTurnedBlit::Lanes::Widest},
                                                         {false, SdlTurnedBlit::Lanes::Widest},
                                                         {true, SdlTurnedBlit::Lanes::Baseline},
                                                         {false, SdlTurnedBlit::Lanes::Baseline}};
  for (const Case& c : cases) {
    for (const auto& [picture, source] : pictures) {
      for (const auto& [blend, lanes] : ways) {
        // The picture's centre at (x, y) in screen points, turned about it.
        const Affine2 map = Affine2::Translate({c.x, c.y}) * Affine2::Rotate(c.degrees) *
                            Affine2::Scale(c.scale, c.scale) * Affine2::Translate({-6.5f, -4.5f});
        engine::SdlSurfacePtr drawn(SDL_CreateRGBSurfaceWithFormat(0, kWide, kWide, 32, SDL_PIXELFORMAT_RGBA32));
        engine::SdlSurfacePtr byHand(SDL_CreateRGBSurfaceWithFormat(0, kWide, kWide, 32, SDL_PIXELFORMAT_RGBA32));
        // Blended over a pattern; copied into a clear surface, as the renderer's own copies are.
        for (SDL_Surface* s : {drawn.get(), byHand.get()}) {
          auto* px = static_cast<uint8_t*>(s->pixels);
          for (int i = 0; i < kWide * kWide * 4; ++i)
            px[i] = blend ? static_cast<uint8_t>(i % 4 == 3 ? 200 : (i * 37) % 251) : 0;
        }
        SdlTurnedBlit::Draw(*drawn, c.clip, source, map, {0, 0, 13, 9}, c.tint, blend, lanes);
        DrawByHand(*byHand, c.clip, *picture, map, {0, 0, 13, 9}, c.tint, blend);
        int worst = 0, worstAt = 0;
        for (int i = 0; i < kWide * kWide * 4; ++i) {
          const int d =
              std::abs(static_cast<const uint8_t*>(drawn->pixels)[i] - static_cast<const uint8_t*>(byHand->pixels)[i]);
          if (d > worst) worst = d, worstAt = i;
        }
        EXPECT_LE(worst, 3) << c.name << (picture == &framed ? ", framed" : "") << (blend ? ", blended" : ", copied")
                            << (lanes == SdlTurnedBlit::Lanes::Widest ? ", widest lanes" : ", baseline lanes")
                            << ": pixel " << worstAt / 4 % kWide << "," << worstAt / 4 / kWide << " channel "
                            << worstAt % 4;
      }
    }
  }
}

}  // namespace
