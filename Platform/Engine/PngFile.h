#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// PNG files as straight-alpha RGBA, 8 bits a channel, rows top to bottom.
class PngFile {
 public:
  // Larger sides are refused rather than allocated: a damaged header can claim anything.
  static constexpr int kMaxSide = 16384;

  struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
  };

  static bool Read(const std::filesystem::path& file, Image& out, std::string& error);
  // Written whole through a temporary file, so a reader never sees half a picture.
  static bool Write(const std::filesystem::path& file, const Image& image, std::string& error);
};

}  // namespace engine
