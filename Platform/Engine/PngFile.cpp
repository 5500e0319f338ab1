/*
 * Reads and writes PNG files through libpng's simplified API, with plain RGBA bytes in memory.
 * Read checks the size in the header before it allocates pixels, and fills the output only after
 * decoding succeeds, so a failed read leaves it as it was. Write encodes to memory first and hands
 * the finished bytes to AtomicFile.
 */
#include "Platform/Engine/PngFile.h"

#include <png.h>

#include <cstring>
#include <memory>

#include "Platform/Engine/AtomicFile.h"

namespace engine {

namespace {

// Releases what libpng holds for the image on every return path. The zeroed struct has a null
// opaque pointer, which png_image_free accepts.
struct ImageGuard {
  png_image* image;
  ~ImageGuard() { png_image_free(image); }
};

}  // namespace

bool PngFile::Read(const std::filesystem::path& file, Image& out, std::string& error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  ImageGuard guard{&image};
  if (!png_image_begin_read_from_file(&image, file.c_str())) {
    error = file.string() + ": not a PNG that can be decoded (" + image.message + ")";
    return false;
  }
  if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
    error = file.string() + ": PNG of " + std::to_string(image.width) + "x" + std::to_string(image.height) +
            " pixels is refused";
    return false;
  }
  // Must be set before PNG_IMAGE_SIZE, which works from it: four bytes a pixel, so 1073741824
  // bytes at the largest size allowed.
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    error = file.string() + ": PNG data cannot be decoded (" + image.message + ")";
    return false;
  }
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgba = std::move(pixels);
  return true;
}

bool PngFile::Write(const std::filesystem::path& file, const Image& source, std::string& error) {
  // libpng gets no buffer length, so the size must match exactly: a 2x3 picture needs 24 bytes.
  if (source.width <= 0 || source.height <= 0 ||
      source.rgba.size() != static_cast<size_t>(source.width) * static_cast<size_t>(source.height) * 4) {
    error = file.string() + ": no picture to write";
    return false;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(source.width);
  image.height = static_cast<png_uint_32>(source.height);
  image.format = PNG_FORMAT_RGBA;
  ImageGuard guard{&image};
  png_alloc_size_t size = 0;
  // With a null buffer this call only measures the encoded size; the second one writes the bytes.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, source.rgba.data(), 0, nullptr)) {
    error = file.string() + ": PNG cannot be encoded (" + image.message + ")";
    return false;
  }
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, source.rgba.data(), 0, nullptr)) {
    error = file.string() + ": PNG cannot be encoded (" + image.message + ")";
    return false;
  }
  bytes.resize(size);
  return AtomicFile::Write(file, bytes, error);
}

}  // namespace engine
