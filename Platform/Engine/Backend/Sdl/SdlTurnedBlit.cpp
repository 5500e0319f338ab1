#include "Platform/Engine/Backend/Sdl/SdlTurnedBlit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Fixed point for texel coordinates: 16 fraction bits, 8 of them for the bilinear weights.
constexpr int kShift = 16;
constexpr float kOne = static_cast<float>(1 << kShift);

// Channels in 16-bit lanes, so a weight of up to 256 times a channel never overflows.
typedef uint8_t U8x4 __attribute__((vector_size(4)));
typedef uint8_t U8x8 __attribute__((vector_size(8)));
typedef uint16_t U16x4 __attribute__((vector_size(8)));
typedef uint16_t U16x8 __attribute__((vector_size(16)));

// A tint channel as a weight of 1..256; 256 leaves the channel as it is.
uint16_t TintWeight(float v) { return static_cast<uint16_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255) + 1); }

// The x range [lo, hi) of a row where p + q * x lies in [0, size).
void Narrow(float p, float q, float size, float& lo, float& hi) {
  if (std::fabs(q) < 1e-12f) {
    if (p < 0 || p >= size) hi = lo;
    return;
  }
  float a = (0 - p) / q, b = (size - p) / q;
  if (a > b) std::swap(a, b);
  lo = std::max(lo, a);
  hi = std::min(hi, b);
}

// Rows of the clipped bounds. The source's transparent border keeps the four taps of a sample
// inside it and gives the edges the same smoothing as the inside.
template <bool kBlend, bool kTint>
void Rows(SDL_Surface& target, const SdlTurnedBlit::Source& source, const Affine2& toTexel, int x0, int x1, int y0,
          int y1, U16x4 tint) {
  const float sw = static_cast<float>(source.width), sh = static_cast<float>(source.height);
  const int32_t du = static_cast<int32_t>(std::lround(toTexel.a * kOne));
  const int32_t dv = static_cast<int32_t>(std::lround(toTexel.b * kOne));
  const size_t stride = static_cast<size_t>(source.width + 2) * 4;
  const uint8_t* origin = source.rgba + stride + 4;  // texel (0, 0) inside the border
  auto* pixels = static_cast<uint8_t*>(target.pixels);
  for (int y = y0; y < y1; ++y) {
    // Texel coordinates of this row's pixel centres: u = pu + du x, v = pv + dv x.
    const float cy = static_cast<float>(y) + 0.5f;
    const float pu = toTexel.c * cy + toTexel.tx + toTexel.a * 0.5f;
    const float pv = toTexel.d * cy + toTexel.ty + toTexel.b * 0.5f;
    float lo = static_cast<float>(x0), hi = static_cast<float>(x1);
    // Half a texel past each edge, where the border fades the picture out.
    Narrow(pu + 0.5f, toTexel.a, sw + 1, lo, hi);
    Narrow(pv + 0.5f, toTexel.b, sh + 1, lo, hi);
    const int from = std::max(x0, static_cast<int>(std::ceil(lo)));
    const int to = std::min(x1, static_cast<int>(std::ceil(hi)));
    if (from >= to) continue;
    // Half a texel back: bilinear samples sit between texel centres.
    int32_t u = static_cast<int32_t>(std::lround((pu + toTexel.a * static_cast<float>(from) - 0.5f) * kOne));
    int32_t v = static_cast<int32_t>(std::lround((pv + toTexel.b * static_cast<float>(from) - 0.5f) * kOne));
    uint8_t* out = pixels + static_cast<size_t>(y) * static_cast<size_t>(target.pitch) + static_cast<size_t>(from) * 4;
    for (int x = from; x < to; ++x, u += du, v += dv, out += 4) {
      // Rounding at the span's ends can step a hair outside: keep to the border.
      const int iu = std::clamp(u >> kShift, -1, source.width - 1);
      const int iv = std::clamp(v >> kShift, -1, source.height - 1);
      const uint8_t* p = origin + static_cast<ptrdiff_t>(iv) * static_cast<ptrdiff_t>(stride) + iu * 4;
      uint64_t topBits, bottomBits;
      std::memcpy(&topBits, p, 8);
      std::memcpy(&bottomBits, p + stride, 8);
      if (kBlend && ((topBits | bottomBits) & 0xFF000000FF000000ull) == 0) continue;  // clear around the picture
      const uint16_t fu = static_cast<uint16_t>(u >> (kShift - 8) & 255);
      const uint16_t fv = static_cast<uint16_t>(v >> (kShift - 8) & 255);
      U8x8 top8, bottom8;
      std::memcpy(&top8, &topBits, 8);
      std::memcpy(&bottom8, &bottomBits, 8);
      // Both texel columns at once down the rows, then the two columns across.
      const U16x8 column = (__builtin_convertvector(top8, U16x8) * static_cast<uint16_t>(256 - fv) +
                            __builtin_convertvector(bottom8, U16x8) * fv) >> 8;
      const U16x4 left{column[0], column[1], column[2], column[3]};
      const U16x4 right{column[4], column[5], column[6], column[7]};
      U16x4 colour = (left * static_cast<uint16_t>(256 - fu) + right * fu) >> 8;
      if constexpr (kTint) colour = (colour * tint) >> 8;
      if constexpr (kBlend) {
        const uint16_t a = colour[3];
        if (a == 0) continue;
        // Source alpha over the destination (an opaque texel simply replaces it); the
        // destination's alpha goes towards opaque.
        if (a < 255) {
          const uint16_t w = static_cast<uint16_t>(a + (a >> 7));
          U8x4 dst8;
          std::memcpy(&dst8, out, 4);
          U16x4 src = colour;
          src[3] = 255;
          colour = (src * w + __builtin_convertvector(dst8, U16x4) * static_cast<uint16_t>(256 - w)) >> 8;
        }
      }
      const U8x4 result = __builtin_convertvector(colour, U8x4);
      std::memcpy(out, &result, 4);
    }
  }
}

}  // namespace

void SdlTurnedBlit::Draw(SDL_Surface& target, const SDL_Rect& clip, const Source& source, const Affine2& toScreen,
                         const Rect& local, Color tint, bool blend) {
  if (!source.rgba || source.width <= 0 || source.height <= 0 || local.width <= 0 || local.height <= 0) return;
  if (toScreen.IsDegenerate()) return;
  const float h = static_cast<float>(target.h);
  // Surface pixel (x, y down) -> screen point -> local point -> texel (u right, v down).
  const Affine2 flip{1, 0, 0, -1, 0, h};
  const Affine2 toTexel = Affine2{static_cast<float>(source.width) / local.width, 0, 0,
                                  -static_cast<float>(source.height) / local.height,
                                  -local.x * static_cast<float>(source.width) / local.width,
                                  local.YMax() * static_cast<float>(source.height) / local.height} *
                          toScreen.Inverse() * flip;
  const Rect bounds = flip.Bounds(toScreen.Bounds(local));
  const int x0 = std::max({clip.x, 0, static_cast<int>(std::floor(bounds.x))});
  const int x1 = std::min({clip.x + clip.w, target.w, static_cast<int>(std::ceil(bounds.XMax()))});
  const int y0 = std::max({clip.y, 0, static_cast<int>(std::floor(bounds.y))});
  const int y1 = std::min({clip.y + clip.h, target.h, static_cast<int>(std::ceil(bounds.YMax()))});
  if (x0 >= x1 || y0 >= y1) return;

  const U16x4 weights{TintWeight(tint.r), TintWeight(tint.g), TintWeight(tint.b), TintWeight(tint.a)};
  const bool white = tint.r >= 1 && tint.g >= 1 && tint.b >= 1 && tint.a >= 1;
  if (blend && white) Rows<true, false>(target, source, toTexel, x0, x1, y0, y1, weights);
  else if (blend) Rows<true, true>(target, source, toTexel, x0, x1, y0, y1, weights);
  else if (white) Rows<false, false>(target, source, toTexel, x0, x1, y0, y1, weights);
  else Rows<false, true>(target, source, toTexel, x0, x1, y0, y1, weights);
}

}  // namespace engine
