#include "Platform/Engine/Backend/Sdl/SdlTurnedBlit.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Fixed point for texel coordinates: 16 fraction bits, 8 of them for the bilinear weights.
constexpr int kShift = 16;
constexpr float kOne = static_cast<float>(1 << kShift);

// Channels in 16-bit lanes, so a weight of up to 256 times a channel never overflows.
typedef uint8_t U8x16 __attribute__((vector_size(16)));
typedef uint16_t U16x4 __attribute__((vector_size(8)));
typedef uint64_t U64x2 __attribute__((vector_size(16)));
typedef int32_t I32x4 __attribute__((vector_size(16)));
typedef uint32_t U32x4 __attribute__((vector_size(16)));
typedef uint16_t U16x8 __attribute__((vector_size(16)));
static_assert(std::endian::native == std::endian::little, "bytes are widened to lanes in place");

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

// Bytes 0-7 or 8-15 widened to 16-bit lanes.
inline U16x8 Low(U8x16 x) {
  return reinterpret_cast<U16x8>(
      __builtin_shufflevector(x, U8x16{}, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
}
inline U16x8 High(U8x16 x) {
  return reinterpret_cast<U16x8>(
      __builtin_shufflevector(x, U8x16{}, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31));
}

// a (256 - w) + b w, over 256: a + (b - a) w in lanes that wrap, which is exact because the
// true sum fits them. Both rows of a sample then both columns, or a pixel over its destination.
inline U16x8 Mix(U16x8 a, U16x8 b, U16x8 w) { return ((a << 8) + (b - a) * w) >> 8; }

// The taps of a sample at (u, v): the two texels across in bytes 0-7, the two below them in
// bytes 8-15.
inline U8x16 Tap(const uint8_t* origin, ptrdiff_t stride, int32_t u, int32_t v) {
  const uint8_t* p = origin + static_cast<ptrdiff_t>(v >> kShift) * stride + static_cast<ptrdiff_t>(u >> kShift) * 4;
  uint64_t top, bottom;
  std::memcpy(&top, p, 8);
  std::memcpy(&bottom, p + stride, 8);
  return reinterpret_cast<U8x16>(U64x2{top, bottom});
}

// Whether every tap of both samples is transparent.
inline bool Clear(U8x16 p, U8x16 q) {
  const U32x4 alpha = reinterpret_cast<U32x4>(p | q) & 0xFF000000u;
  const U64x2 halves = reinterpret_cast<U64x2>(alpha);
  return (halves[0] | halves[1]) == 0;
}

// Two pixels side by side, sampled at (u, v) = `uv` lanes 0-1 and 2-3 (texel fixed point),
// in lanes 0-3 and 4-7: tinted and, blending, laid over what `out` holds. Without branches: a
// clear sample blends to the destination as it is, an opaque one replaces it. `both` false
// writes the first alone.
template <bool kBlend, bool kTint>
inline void Pair(U8x16 p, U8x16 q, I32x4 uv, U16x8 tint, uint8_t* out, bool both) {
  // The weights, 0..255, in the low halves of 32-bit lanes: fu, fv of p then fu, fv of q.
  const U16x8 f = reinterpret_cast<U16x8>((uv >> (kShift - 8)) & 255);
  const U16x8 down0 = Mix(Low(p), High(p), __builtin_shufflevector(f, f, 2, 2, 2, 2, 2, 2, 2, 2));
  const U16x8 down1 = Mix(Low(q), High(q), __builtin_shufflevector(f, f, 6, 6, 6, 6, 6, 6, 6, 6));
  U16x8 colour = Mix(__builtin_shufflevector(down0, down1, 0, 1, 2, 3, 8, 9, 10, 11),
                     __builtin_shufflevector(down0, down1, 4, 5, 6, 7, 12, 13, 14, 15),
                     __builtin_shufflevector(f, f, 0, 0, 0, 0, 4, 4, 4, 4));
  if constexpr (kTint) colour = (colour * tint) >> 8;
  if constexpr (kBlend) {
    // Read as a number, not into a vector in memory: a part-written vector waits on the store.
    uint64_t bits = 0;
    if (both) {
      std::memcpy(&bits, out, 8);
    } else {
      uint32_t one;
      std::memcpy(&one, out, 4);
      bits = one;
    }
    const U8x16 dst8 = reinterpret_cast<U8x16>(U64x2{bits, 0});
    // Source alpha over the destination; the destination's alpha goes towards opaque.
    const U16x8 a = __builtin_shufflevector(colour, colour, 3, 3, 3, 3, 7, 7, 7, 7);
    const U16x8 src = (colour & U16x8{0xFFFF, 0xFFFF, 0xFFFF, 0, 0xFFFF, 0xFFFF, 0xFFFF, 0}) |
                      U16x8{0, 0, 0, 255, 0, 0, 0, 255};
    colour = Mix(Low(dst8), src, a + (a >> 7));
  }
  const U8x16 bytes = reinterpret_cast<U8x16>(colour);
  const U8x16 result = __builtin_shufflevector(bytes, bytes, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
  std::memcpy(out, &result, both ? 8 : 4);
}

// Rows of the clipped bounds, each only over its span inside the turned rect. The source's
// transparent border keeps the four taps of a sample inside it and gives the edges the same
// smoothing as the inside.
template <bool kBlend, bool kTint>
void Rows(SDL_Surface& target, const SdlTurnedBlit::Source& source, const Affine2& toTexel, int x0, int x1, int y0,
          int y1, U16x4 tint4) {
  const float sw = static_cast<float>(source.width), sh = static_cast<float>(source.height);
  const int32_t du = static_cast<int32_t>(std::lround(toTexel.a * kOne));
  const int32_t dv = static_cast<int32_t>(std::lround(toTexel.b * kOne));
  const I32x4 step{2 * du, 2 * dv, 2 * du, 2 * dv};
  const auto stride = static_cast<ptrdiff_t>(SdlTurnedBlit::Source::Stride(source.width));
  const uint8_t* origin = source.rgba + SdlTurnedBlit::Source::Inside(source.width);
  const U16x8 tint = __builtin_shufflevector(tint4, tint4, 0, 1, 2, 3, 0, 1, 2, 3);
  auto* pixels = static_cast<uint8_t*>(target.pixels);
  const size_t pitch = static_cast<size_t>(target.pitch);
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
    uint8_t* out = pixels + static_cast<size_t>(y) * pitch + static_cast<size_t>(from) * 4;
    uint8_t* const end = out + static_cast<size_t>(to - from) * 4;
    I32x4 uv{u, v, u + du, v + dv};
    for (; out + 8 <= end; u += 2 * du, v += 2 * dv, uv += step, out += 8) {
      const U8x16 p = Tap(origin, stride, u, v);
      const U8x16 q = Tap(origin, stride, u + du, v + dv);
      if (kBlend && Clear(p, q)) continue;  // clear around the picture
      Pair<kBlend, kTint>(p, q, uv, tint, out, true);
    }
    if (out < end) {
      const U8x16 p = Tap(origin, stride, u, v);
      if (!(kBlend && Clear(p, p))) Pair<kBlend, kTint>(p, p, uv, tint, out, false);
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
  // Half a texel past each edge: the faded border, which an enlarged picture spreads over
  // pixels outside its rect.
  const float halfW = 0.5f * local.width / static_cast<float>(source.width);
  const float halfH = 0.5f * local.height / static_cast<float>(source.height);
  const Rect bounds =
      flip.Bounds(toScreen.Bounds({local.x - halfW, local.y - halfH, local.width + 2 * halfW, local.height + 2 * halfH}));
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
