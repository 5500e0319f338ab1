#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// The game's own kind of PNG decoded quickly: 8-bit RGB or RGBA, not interlaced, every chunk
// whole with its CRC right, and no chunk that asks for colour or transparency handling. The
// art of a screen is decoded while the screen loads, where libpng's inflate and row handling
// took most of the frame. Anything else is declined, and PngFile decodes it with libpng, which
// gives the same pixels or the error it always gave.
class PngDecoder {
 public:
  // Straight RGBA rows top to bottom and true; false for a file it does not take, with
  // nothing said about why. maxSide and maxPixels are the caller's limits.
  static bool Decode(const uint8_t* data, size_t size, int maxSide, uint64_t maxPixels, int& width, int& height,
                     std::vector<uint8_t>& rgba);
};

}  // namespace engine
