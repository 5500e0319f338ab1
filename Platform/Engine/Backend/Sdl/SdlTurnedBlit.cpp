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
typedef uint8_t U8x32 __attribute__((vector_size(32)));
typedef uint16_t U16x16 __attribute__((vector_size(32)));
typedef int32_t I32x8 __attribute__((vector_size(32)));
static_assert(std::endian::native == std::endian::little, "bytes are widened to lanes in place");

// A tint channel as a weight of 1..256; 256 leaves the channel as it is.
uint16_t TintWeight(float v) { return static_cast<uint16_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255) + 1); }

// std::lround for the texel coordinates of a row, without a call into the maths library.
inline int32_t Round(float x) { return static_cast<int32_t>(x + (x >= 0 ? 0.5f : -0.5f)); }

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
[[gnu::always_inline]] inline U16x8 Low(U8x16 x) {
  return reinterpret_cast<U16x8>(
      __builtin_shufflevector(x, U8x16{}, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
}
[[gnu::always_inline]] inline U16x8 High(U8x16 x) {
  return reinterpret_cast<U16x8>(
      __builtin_shufflevector(x, U8x16{}, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31));
}

// a (256 - w) + b w, over 256: a + (b - a) w in lanes that wrap, which is exact because the
// true sum fits them. Both rows of a sample then both columns, or a pixel over its destination.
[[gnu::always_inline]] inline U16x8 Mix(U16x8 a, U16x8 b, U16x8 w) { return ((a << 8) + (b - a) * w) >> 8; }

// The taps of a sample at (u, v): the two texels across in bytes 0-7, the two below them in
// bytes 8-15.
[[gnu::always_inline]] inline U8x16 Tap(const uint8_t* origin, ptrdiff_t stride, int64_t u, int64_t v) {
  const uint8_t* p = origin + (v >> kShift) * stride + (u >> kShift) * 4;
  uint64_t top, bottom;
  std::memcpy(&top, p, 8);
  std::memcpy(&bottom, p + stride, 8);
  return reinterpret_cast<U8x16>(U64x2{top, bottom});
}

// Whether every tap of both samples is transparent.
[[gnu::always_inline]] inline bool Clear(U8x16 p, U8x16 q) {
  const U32x4 alpha = reinterpret_cast<U32x4>(p | q) & 0xFF000000u;
  const U64x2 halves = reinterpret_cast<U64x2>(alpha);
  return (halves[0] | halves[1]) == 0;
}

// Two pixels side by side, sampled at (u, v) = `uv` lanes 0-1 and 2-3 (texel fixed point),
// in lanes 0-3 and 4-7: tinted and, blending, laid over what `out` holds. Without branches: a
// clear sample blends to the destination as it is, an opaque one replaces it. `both` false
// writes the first alone.
template <bool kBlend, bool kTint>
[[gnu::always_inline]] inline void Pair(U8x16 p, U8x16 q, I32x4 uv, U16x8 tint, uint8_t* out, bool both) {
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

// Four pixels side by side, sampled at `uv` (u, v of each in turn, texel fixed point): the
// same arithmetic as two pairs, in lanes twice as wide. The samples go in as [p0 | p2] and
// [p1 | p3], so that every step stays within a half and the colours come out in order.
template <bool kBlend, bool kTint>
[[gnu::always_inline]] inline void Four(U8x16 p0, U8x16 p1, U8x16 p2, U8x16 p3, const I32x8& uv, const U16x16& tint,
                                        uint8_t* out) {
  const U16x16 f = reinterpret_cast<U16x16>((uv >> (kShift - 8)) & 255);
  const U8x32 zero{};
  const U8x32 a = __builtin_shufflevector(p0, p2, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                          20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31);
  const U8x32 b = __builtin_shufflevector(p1, p3, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                          20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31);
  // Each half's top texels (bytes 0-7) and bottom ones (8-15) widened to 16-bit lanes.
#define TW_TOPS(x)                                                                                                     \
  reinterpret_cast<U16x16>(__builtin_shufflevector(x, zero, 0, 32, 1, 33, 2, 34, 3, 35, 4, 36, 5, 37, 6, 38, 7, 39, 16, \
                                                   48, 17, 49, 18, 50, 19, 51, 20, 52, 21, 53, 22, 54, 23, 55))
#define TW_BOTTOMS(x)                                                                                                  \
  reinterpret_cast<U16x16>(__builtin_shufflevector(x, zero, 8, 40, 9, 41, 10, 42, 11, 43, 12, 44, 13, 45, 14, 46, 15,   \
                                                   47, 24, 56, 25, 57, 26, 58, 27, 59, 28, 60, 29, 61, 30, 62, 31, 63))
  const U16x16 topA = TW_TOPS(a), bottomA = TW_BOTTOMS(a), topB = TW_TOPS(b), bottomB = TW_BOTTOMS(b);
#undef TW_TOPS
#undef TW_BOTTOMS
  const U16x16 fvA = __builtin_shufflevector(f, f, 2, 2, 2, 2, 2, 2, 2, 2, 10, 10, 10, 10, 10, 10, 10, 10);
  const U16x16 fvB = __builtin_shufflevector(f, f, 6, 6, 6, 6, 6, 6, 6, 6, 14, 14, 14, 14, 14, 14, 14, 14);
  const U16x16 downA = ((topA << 8) + (bottomA - topA) * fvA) >> 8;  // [p0 | p2]: left texel, right texel
  const U16x16 downB = ((topB << 8) + (bottomB - topB) * fvB) >> 8;
  const U16x16 left = __builtin_shufflevector(downA, downB, 0, 1, 2, 3, 16, 17, 18, 19, 8, 9, 10, 11, 24, 25, 26, 27);
  const U16x16 right = __builtin_shufflevector(downA, downB, 4, 5, 6, 7, 20, 21, 22, 23, 12, 13, 14, 15, 28, 29, 30, 31);
  const U16x16 fu = __builtin_shufflevector(f, f, 0, 0, 0, 0, 4, 4, 4, 4, 8, 8, 8, 8, 12, 12, 12, 12);
  U16x16 colour = ((left << 8) + (right - left) * fu) >> 8;
  if constexpr (kTint) colour = (colour * tint) >> 8;
  if constexpr (kBlend) {
    U8x16 dst8;
    std::memcpy(&dst8, out, 16);
    const U16x16 dst = __builtin_convertvector(dst8, U16x16);
    const U16x16 alpha = __builtin_shufflevector(colour, colour, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
    const U16x16 w = alpha + (alpha >> 7);
    const U16x16 src = (colour & U16x16{0xFFFF, 0xFFFF, 0xFFFF, 0, 0xFFFF, 0xFFFF, 0xFFFF, 0, 0xFFFF, 0xFFFF, 0xFFFF, 0,
                                        0xFFFF, 0xFFFF, 0xFFFF, 0}) |
                       U16x16{0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
    colour = ((dst << 8) + (src - dst) * w) >> 8;
  }
  const U8x16 result = __builtin_convertvector(colour, U8x16);
  std::memcpy(out, &result, 16);
}

// Rows of the clipped bounds, each only over its span inside the turned rect. The source's
// transparent border keeps the four taps of a sample inside it and gives the edges the same
// smoothing as the inside.
template <bool kBlend, bool kTint>
[[gnu::always_inline]] inline void Rows(SDL_Surface& target, const SdlTurnedBlit::Source& source,
                                        const Affine2& toTexel, int x0, int x1, int y0, int y1, U16x4 tint4) {
  // Samples past the visible part's edges take clear texels only: they blend to nothing.
  const SDL_Rect box = source.trimmed ? source.visible : SDL_Rect{0, 0, source.width, source.height};
  const float bx = static_cast<float>(box.x), by = static_cast<float>(box.y);
  const float bw = static_cast<float>(box.w), bh = static_cast<float>(box.h);
  const int32_t du = static_cast<int32_t>(std::lround(toTexel.a * kOne));
  const int32_t dv = static_cast<int32_t>(std::lround(toTexel.b * kOne));
  const I32x4 step{2 * du, 2 * dv, 2 * du, 2 * dv};
  const I32x8 step4{4 * du, 4 * dv, 4 * du, 4 * dv, 4 * du, 4 * dv, 4 * du, 4 * dv};
  const auto stride = static_cast<ptrdiff_t>(SdlTurnedBlit::Source::Stride(source.width));
  const uint8_t* origin = source.rgba + SdlTurnedBlit::Source::Inside(source.width);
  const U16x8 tint = __builtin_shufflevector(tint4, tint4, 0, 1, 2, 3, 0, 1, 2, 3);
  const U16x16 tint16 = __builtin_shufflevector(tint4, tint4, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3);
  auto* pixels = static_cast<uint8_t*>(target.pixels);
  const size_t pitch = static_cast<size_t>(target.pitch);
  for (int y = y0; y < y1; ++y) {
    // Texel coordinates of this row's pixel centres: u = pu + du x, v = pv + dv x.
    const float cy = static_cast<float>(y) + 0.5f;
    const float pu = toTexel.c * cy + toTexel.tx + toTexel.a * 0.5f;
    const float pv = toTexel.d * cy + toTexel.ty + toTexel.b * 0.5f;
    float lo = static_cast<float>(x0), hi = static_cast<float>(x1);
    // Half a texel past each edge, where the border fades the picture out.
    Narrow(pu + 0.5f - bx, toTexel.a, bw + 1, lo, hi);
    Narrow(pv + 0.5f - by, toTexel.b, bh + 1, lo, hi);
    const int from = std::max(x0, static_cast<int>(std::ceil(lo)));
    const int to = std::min(x1, static_cast<int>(std::ceil(hi)));
    if (from >= to) continue;
    // Half a texel back: bilinear samples sit between texel centres.
    const int32_t u0 = Round((pu + toTexel.a * static_cast<float>(from) - 0.5f) * kOne);
    const int32_t v0 = Round((pv + toTexel.b * static_cast<float>(from) - 0.5f) * kOne);
    uint8_t* out = pixels + static_cast<size_t>(y) * pitch + static_cast<size_t>(from) * 4;
    uint8_t* const end = out + static_cast<size_t>(to - from) * 4;
    // The taps' addresses from 64-bit copies: no widening at every sample.
    int64_t u = u0, v = v0;
    I32x8 uv4{u0, v0, u0 + du, v0 + dv, u0 + 2 * du, v0 + 2 * dv, u0 + 3 * du, v0 + 3 * dv};
    for (; out + 16 <= end; u += 4 * du, v += 4 * dv, uv4 += step4, out += 16) {
      const U8x16 p0 = Tap(origin, stride, u, v);
      const U8x16 p1 = Tap(origin, stride, u + du, v + dv);
      const U8x16 p2 = Tap(origin, stride, u + 2 * du, v + 2 * dv);
      const U8x16 p3 = Tap(origin, stride, u + 3 * du, v + 3 * dv);
      if (kBlend && Clear(p0 | p1, p2 | p3)) continue;  // clear around the picture
      Four<kBlend, kTint>(p0, p1, p2, p3, uv4, tint16, out);
    }
    I32x4 uv{uv4[0], uv4[1], uv4[2], uv4[3]};
    for (; out + 8 <= end; u += 2 * du, v += 2 * dv, uv += step, out += 8) {
      const U8x16 p = Tap(origin, stride, u, v);
      const U8x16 q = Tap(origin, stride, u + du, v + dv);
      if (kBlend && Clear(p, q)) continue;
      Pair<kBlend, kTint>(p, q, uv, tint, out, true);
    }
    if (out < end) {
      const U8x16 p = Tap(origin, stride, u, v);
      if (!(kBlend && Clear(p, p))) Pair<kBlend, kTint>(p, p, uv, tint, out, false);
    }
  }
}

// The rows compiled for this processor's widest lanes, chosen once.
template <bool kBlend, bool kTint>
void RowsPlain(SDL_Surface& target, const SdlTurnedBlit::Source& source, const Affine2& toTexel, int x0, int x1,
               int y0, int y1, U16x4 tint) {
  Rows<kBlend, kTint>(target, source, toTexel, x0, x1, y0, y1, tint);
}
#if defined(__x86_64__)
template <bool kBlend, bool kTint>
__attribute__((target("avx2"))) void RowsWide(SDL_Surface& target, const SdlTurnedBlit::Source& source,
                                              const Affine2& toTexel, int x0, int x1, int y0, int y1, U16x4 tint) {
  Rows<kBlend, kTint>(target, source, toTexel, x0, x1, y0, y1, tint);
}
#endif

template <bool kBlend, bool kTint>
void DrawRows(SDL_Surface& target, const SdlTurnedBlit::Source& source, const Affine2& toTexel, int x0, int x1, int y0,
              int y1, U16x4 tint, SdlTurnedBlit::Lanes lanes) {
#if defined(__x86_64__)
  static const bool wide = __builtin_cpu_supports("avx2");
  if (wide && lanes == SdlTurnedBlit::Lanes::Widest) {
    RowsWide<kBlend, kTint>(target, source, toTexel, x0, x1, y0, y1, tint);
    return;
  }
#else
  (void)lanes;
#endif
  RowsPlain<kBlend, kTint>(target, source, toTexel, x0, x1, y0, y1, tint);
}

}  // namespace

SDL_Rect SdlTurnedBlit::Source::Visible(const uint8_t* rgba, int width, int height) {
  int x0 = width, x1 = 0, y0 = height, y1 = 0;
  const uint8_t* inside = rgba + Inside(width);
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = inside + static_cast<size_t>(y) * Stride(width);
    for (int x = 0; x < width; ++x) {
      if (row[x * 4 + 3] == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x + 1);
      y0 = std::min(y0, y);
      y1 = y + 1;
    }
  }
  return x0 < x1 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{0, 0, 0, 0};
}

void SdlTurnedBlit::Draw(SDL_Surface& target, const SDL_Rect& clip, const Source& source, const Affine2& toScreen,
                         const Rect& local, Color tint, bool blend, Lanes lanes) {
  if (!source.rgba || source.width <= 0 || source.height <= 0 || local.width <= 0 || local.height <= 0) return;
  if (source.trimmed && (source.visible.w <= 0 || source.visible.h <= 0)) return;  // nothing but clear texels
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
  if (blend && white) DrawRows<true, false>(target, source, toTexel, x0, x1, y0, y1, weights, lanes);
  else if (blend) DrawRows<true, true>(target, source, toTexel, x0, x1, y0, y1, weights, lanes);
  else if (white) DrawRows<false, false>(target, source, toTexel, x0, x1, y0, y1, weights, lanes);
  else DrawRows<false, true>(target, source, toTexel, x0, x1, y0, y1, weights, lanes);
}

}  // namespace engine
