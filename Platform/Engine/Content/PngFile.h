#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// PNG files as straight-alpha RGBA, 8 bits a channel, rows top to bottom.
class PngFile {
 public:
  // Larger pictures are refused rather than allocated: a damaged header can claim anything.
  // A phone's full-screen art is a few million pixels; this is twice a 2048-square atlas.
  static constexpr int kMaxSide = 16384;
  static constexpr uint64_t kMaxPixels = 4096u * 2048u;
  // Files up to this size are read whole and decoded from memory (most by PngDecoder); a
  // larger one, more than its pixels could fill, is left to libpng to read and refuse.
  static constexpr size_t kMaxFileBytes = 64u << 20;

  struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
  };

  static bool Read(const std::filesystem::path& file, Image& out, std::string& error);
  // Written whole through a temporary file, so a reader never sees half a picture.
  static bool Write(const std::filesystem::path& file, const Image& image, std::string& error);
  // RGBA rows `stride` bytes apart written as an opaque picture, their alpha left out: a drawn
  // frame straight from its surface, whatever alpha blending left in it.
  static bool WriteOpaque(const std::filesystem::path& file, const uint8_t* rgba, int width, int height, size_t stride,
                          std::string& error);
};

}  // namespace engine
