/*
 * Reads PNGs into RGBA pixels and writes such pixels back as PNGs. Reading loads the file into
 * memory and tries PngDecoder first; when that declines, libpng's simplified API decodes the same
 * bytes, or opens the path itself if they could not be loaded. Both writers check their input and
 * describe it as Rows, which WriteRows has Encode compress into a string before AtomicFile puts it
 * on disk, so an encoding failure leaves the target file alone. Failures after the fast attempt
 * return false with the path in the error.
 */
#include "Platform/Engine/Content/PngFile.h"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include "Platform/Engine/Content/PngDecoder.h"
#include "Platform/Engine/Device/AtomicFile.h"

namespace engine {

namespace {

// Frees what libpng attached to the image on whichever return leaves Read. Freeing an image whose
// read has already finished does nothing.
struct ImageGuard {
  png_image* image;
  ~ImageGuard() { png_image_free(image); }
};

struct FileGuard {
  int fd;
  ~FileGuard() {
    if (fd >= 0) ::close(fd);
  }
};

// The whole file, when it is a regular one of at most `limit` bytes; false otherwise (libpng
// then reads it from the path and says what is wrong).
bool ReadWhole(const std::filesystem::path& file, size_t limit, std::vector<uint8_t>& bytes) {
  FileGuard guard{::open(file.c_str(), O_RDONLY | O_CLOEXEC)};
  struct stat info {};
  if (guard.fd < 0 || ::fstat(guard.fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 ||
      static_cast<uint64_t>(info.st_size) > limit) {
    return false;
  }
  // The size is only what fstat saw. read may return less than asked, so the loop goes on from
  // `got`; a file that shrank meanwhile gives 0 and counts as a failure.
  bytes.resize(static_cast<size_t>(info.st_size));
  size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = ::read(guard.fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    got += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool PngFile::Read(const std::filesystem::path& file, Image& out, std::string& error) {
  std::vector<uint8_t> bytes;
  const bool whole = ReadWhole(file, kMaxFileBytes, bytes);
  if (whole && PngDecoder::Decode(bytes.data(), bytes.size(), kMaxSide, kMaxPixels, out.width, out.height, out.rgba)) {
    return true;
  }
  png_image image;
  // libpng needs a zeroed struct with its version set before a read begins, and the guard needs it
  // too, since it may free an image that never got started.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  ImageGuard guard{&image};
  const bool begun = whole ? png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())
                           : png_image_begin_read_from_file(&image, file.c_str());
  if (!begun) {
    error = file.string() + ": not a PNG that can be decoded (" + image.message + ")";
    return false;
  }
  // Checked from the header, before any pixels are allocated. The product is taken in 64 bits:
  // 4096x2048 is exactly the 8388608 pixels allowed, while 4096x2049 is refused though both sides
  // are within kMaxSide.
  if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide ||
      static_cast<uint64_t>(image.width) * image.height > kMaxPixels) {
    error = file.string() + ": PNG of " + std::to_string(image.width) + "x" + std::to_string(image.height) +
            " pixels is refused";
    return false;
  }
  // Set after the header is read, because beginning the read stores the file's own format here.
  // PNG_IMAGE_SIZE below depends on it: four bytes a pixel.
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  // A stride of 0 means rows packed without gaps, which is the layout Image has. No background is
  // needed because the output keeps its alpha.
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    error = file.string() + ": PNG data cannot be decoded (" + image.message + ")";
    return false;
  }
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgba = std::move(pixels);
  return true;
}

namespace {

// libpng's write callback; the io pointer is the string Encode handed to png_set_write_fn.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// Passed because a null flush callback would make libpng use its default one, which treats the io
// pointer as a FILE*.
void NoFlush(png_structp) {}

// RGBA rows `stride` bytes apart; `opaque` writes them as RGB, their alpha left out.
struct Rows {
  const uint8_t* rgba;
  int width;
  int height;
  size_t stride;
  bool opaque;
};

// Kept free of C++ objects with destructors: libpng reports errors by longjmp back here.
bool Encode(const Rows& source, std::string* bytes, char (&message)[128]) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) {
    std::snprintf(message, sizeof message, "out of memory");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  // setjmp gives 0 when first called and non-zero when a later libpng call fails and jumps back.
  // png and info are not changed between the two, so both can still be destroyed here.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    std::snprintf(message, sizeof message, "libpng failed");
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, bytes, AppendBytes, NoFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(source.width), static_cast<png_uint_32>(source.height), 8,
               source.opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Screenshots are written every few frames in scripted runs: speed matters far more than size.
  // Unfiltered rows compress fastest and, for flat drawn screens, no larger than filtered ones.
  png_set_compression_level(png, 1);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_write_info(png, info);
  // The header already says RGB, but the rows handed over still have four bytes a pixel; the
  // filler setting makes libpng skip the fourth.
  if (source.opaque) png_set_filler(png, 0, PNG_FILLER_AFTER);  // each row's alpha bytes are dropped
  for (int y = 0; y < source.height; ++y) png_write_row(png, source.rgba + source.stride * static_cast<size_t>(y));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool WriteRows(const std::filesystem::path& file, const Rows& source, std::string& error) {
  std::string bytes;
  // A starting guess of one byte a pixel, to save regrowth; the string still grows if the output
  // is larger.
  bytes.reserve(static_cast<size_t>(source.width) * static_cast<size_t>(source.height));
  char message[128] = {};
  if (!Encode(source, &bytes, message)) {
    error = file.string() + ": PNG cannot be encoded (" + message + ")";
    return false;
  }
  return AtomicFile::Write(file, bytes, error);
}

}  // namespace

bool PngFile::Write(const std::filesystem::path& file, const Image& source, std::string& error) {
  // The size must match exactly, as Encode reads height rows of width * 4 bytes without checking
  // the buffer again.
  if (source.width <= 0 || source.height <= 0 || source.width > kMaxSide || source.height > kMaxSide ||
      source.rgba.size() != static_cast<size_t>(source.width) * static_cast<size_t>(source.height) * 4) {
    error = file.string() + ": no picture to write";
    return false;
  }
  // An opaque picture is written without its alpha: a quarter less to compress.
  bool opaque = true;
  // Alpha sits at bytes 3, 7, 11 and so on. The scan stops at the first value other than 255, so
  // one translucent pixel keeps the alpha channel for the whole picture.
  for (size_t i = 3; i < source.rgba.size() && opaque; i += 4) opaque = source.rgba[i] == 255;
  return WriteRows(file, {source.rgba.data(), source.width, source.height, static_cast<size_t>(source.width) * 4, opaque},
                   error);
}

// The stride may exceed width * 4 when a surface pads its rows: 100 pixels need at least 400
// bytes, and a stride of 512 skips 112 after each row. The caller vouches for the buffer's length,
// which cannot be checked here.
bool PngFile::WriteOpaque(const std::filesystem::path& file, const uint8_t* rgba, int width, int height, size_t stride,
                          std::string& error) {
  if (!rgba || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
      stride < static_cast<size_t>(width) * 4) {
    error = file.string() + ": no picture to write";
    return false;
  }
  return WriteRows(file, {rgba, width, height, stride, true}, error);
}

}  // namespace engine
