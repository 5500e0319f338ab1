// Any bytes as a PNG file: it decodes to as many pixels as it says, or is refused; what the
// fast decoder takes, it decodes to libpng's own pixels.
#include <png.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "Fuzz/FuzzFile.h"
#include "Platform/Engine/Content/PngDecoder.h"
#include "Platform/Engine/Content/PngFile.h"

namespace {

void SameAsLibpng(const uint8_t* data, size_t size) {
  int width = 0, height = 0;
  std::vector<uint8_t> fast;
  if (!engine::PngDecoder::Decode(data, size, engine::PngFile::kMaxSide, engine::PngFile::kMaxPixels, width, height, fast)) {
    return;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  std::vector<uint8_t> reference;
  bool ok = png_image_begin_read_from_memory(&image, data, size);
  if (ok) {
    image.format = PNG_FORMAT_RGBA;
    reference.resize(PNG_IMAGE_SIZE(image));
    ok = png_image_finish_read(&image, nullptr, reference.data(), 0, nullptr);
  }
  png_image_free(&image);
  if (!ok || static_cast<int>(image.width) != width || static_cast<int>(image.height) != height || reference != fast) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SameAsLibpng(data, size);
  const auto file = FuzzFolder() / "picture.png";
  WriteFuzzFile(file, data, size);
  engine::PngFile::Image image;
  std::string error;
  if (!engine::PngFile::Read(file, image, error)) return 0;
  const uint64_t pixels = static_cast<uint64_t>(image.width) * static_cast<uint64_t>(image.height);
  if (pixels == 0 || pixels > engine::PngFile::kMaxPixels || image.rgba.size() != pixels * 4) std::abort();
  return 0;
}
