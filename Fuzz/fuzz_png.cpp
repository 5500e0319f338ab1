// Any bytes as a PNG file: it decodes to as many pixels as it says, or is refused.
#include <cstdlib>

#include "Fuzz/FuzzFile.h"
#include "Platform/Engine/Content/PngFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto file = FuzzFolder() / "picture.png";
  WriteFuzzFile(file, data, size);
  engine::PngFile::Image image;
  std::string error;
  if (!engine::PngFile::Read(file, image, error)) return 0;
  const uint64_t pixels = static_cast<uint64_t>(image.width) * static_cast<uint64_t>(image.height);
  if (pixels == 0 || pixels > engine::PngFile::kMaxPixels || image.rgba.size() != pixels * 4) std::abort();
  return 0;
}
