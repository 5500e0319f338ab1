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
  // Texels of clear border each side of a source: a sample reads its taps without a bounds
  // test, a hair past the edge included.
  static constexpr int kBorder = 2;

  // Straight-alpha RGBA, rows top to bottom, inside a transparent border of `kBorder` texels:
  // the buffer holds (width + 2 kBorder) x (height + 2 kBorder) texels.
  struct Source {
    const uint8_t* rgba = nullptr;
    int width = 0;
    int height = 0;
    // With `trimmed`, every texel outside `visible` is clear: rows skip what lies outside it.
    bool trimmed = false;
    SDL_Rect visible{};
    // Bytes of a row, and of the whole buffer, for a picture of `width` x `height` texels.
    static size_t Stride(int width) { return static_cast<size_t>(width + 2 * kBorder) * 4; }
    static size_t Bytes(int width, int height) { return Stride(width) * static_cast<size_t>(height + 2 * kBorder); }
    // Where texel (0, 0) goes in such a buffer.
    static size_t Inside(int width) { return Stride(width) * kBorder + kBorder * 4; }
    // The rect of texels that are not clear in such a buffer (empty when all are).
    static SDL_Rect Visible(const uint8_t* rgba, int width, int height);
  };

  // The vector lanes the rows are drawn with: the widest this processor has, or the baseline
  // every processor of its kind has (the same picture; tests draw both).
  enum class Lanes { Widest, Baseline };

  // `toScreen` maps `local` to screen points (y up, `target->h` high); `clip` is in surface
  // pixels (y down). Nothing is drawn for a degenerate map.
  static void Draw(SDL_Surface& target, const SDL_Rect& clip, const Source& source, const Affine2& toScreen,
                   const Rect& local, Color tint, bool blend, Lanes lanes = Lanes::Widest);
};

}  // namespace engine
