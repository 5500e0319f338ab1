/*
 * Decodes a PNG into four bytes per pixel and makes lighter copies of such pictures, either by
 * averaging blocks of pixels or by cutting off margins that are all zero. LoadFile and
 * ReduceByArea both end in FromPixels, so its size check covers their results too. A cropped
 * picture keeps its full width and height and notes in stored_ where its remaining rows lie.
 * WholePixels turns that back into full rows, and ReduceByArea reads its source through it, so
 * cropped and whole pictures reduce alike.
 */
#include "Platform/Engine/Content/Sprite.h"

#include <algorithm>
#include <cstring>

#include "Platform/Engine/Content/PngFile.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::LoadFile(const std::filesystem::path& file, ContentStore&, std::string& error) {
  PngFile::Image image;
  if (!PngFile::Read(file, image, error)) return nullptr;
  return FromPixels(image.width, image.height, std::move(image.rgba));
}

std::shared_ptr<Sprite> Sprite::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
  // The product is taken in size_t, so large sides do not overflow int. A 2 by 3 picture must
  // bring exactly 24 bytes.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->width_ = width;
  sprite->height_ = height;
  sprite->stored_ = {0, 0, width, height};
  sprite->rgba_ = std::move(rgba);
  return sprite;
}

const std::vector<uint8_t>& Sprite::WholePixels(std::vector<uint8_t>& scratch) const {
  // The result is either rgba_ itself or the caller's scratch, so it must not outlive the picture
  // or the scratch.
  if (stored_.width == width_ && stored_.height == height_) return rgba_;
  const size_t row = static_cast<size_t>(width_) * 4, storedRow = static_cast<size_t>(stored_.width) * 4;
  scratch.assign(row * static_cast<size_t>(height_), 0);
  for (int y = 0; y < stored_.height; ++y) {
    // With a picture 8 wide and stored_ {2, 1, 3, 2}, row is 32 and storedRow 12, so the first
    // stored row lands at byte 1 * 32 + 2 * 4 = 40.
    std::memcpy(scratch.data() + static_cast<size_t>(stored_.y + y) * row + static_cast<size_t>(stored_.x) * 4,
                rgba_.data() + static_cast<size_t>(y) * storedRow, storedRow);
  }
  return scratch;
}

std::shared_ptr<Sprite> Sprite::WithoutClearMargins(const std::shared_ptr<Sprite>& from) {
  // The scan below indexes rgba_ by the full width, which holds only while nothing has been cut
  // off.
  if (!from || from->stored_.width != from->width_ || from->stored_.height != from->height_) return from;
  const int w = from->width_, h = from->height_;
  auto zero = [&](int x, int y) {
    const uint8_t* p = &from->rgba_[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
    // Colour bytes count as well as alpha: a clear pixel with colour left in it is kept, so
    // WholePixels can restore the exact bytes.
    return (p[0] | p[1] | p[2] | p[3]) == 0;
  };
  // The bounds start inside out, so the first pixel found sets all four, and right stays -1 when
  // there is none.
  int left = w, right = -1, top = h, bottom = -1;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (zero(x, y)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0 || (left == 0 && top == 0 && right == w - 1 && bottom == h - 1)) return from;
  // Both bounds are inclusive, hence the + 1: columns 2 to 4 are 3 wide.
  const Area kept{left, top, right - left + 1, bottom - top + 1};
  const size_t storedRow = static_cast<size_t>(kept.width) * 4;
  std::vector<uint8_t> rgba(storedRow * static_cast<size_t>(kept.height));
  for (int y = 0; y < kept.height; ++y) {
    std::memcpy(rgba.data() + static_cast<size_t>(y) * storedRow,
                &from->rgba_[(static_cast<size_t>(kept.y + y) * static_cast<size_t>(w) + static_cast<size_t>(kept.x)) * 4],
                storedRow);
  }
  auto cropped = std::make_shared<Sprite>();
  cropped->width_ = w;
  cropped->height_ = h;
  cropped->stored_ = kept;
  cropped->rgba_ = std::move(rgba);
  return cropped;
}

std::shared_ptr<Sprite> Sprite::ReduceByArea(const Sprite& from, int width, int height) {
  if (width <= 0 || height <= 0 || width > from.width_ || height > from.height_) return nullptr;
  std::vector<uint8_t> scratch;
  const std::vector<uint8_t>& pixels = from.WholePixels(scratch);
  std::vector<uint8_t> out(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  for (int y = 0; y < height; ++y) {
    // Reducing 5 rows to 2 gives the blocks 0 to 2 and 2 to 5, ends excluded: they differ in size
    // but neither skip nor share a row.
    const int y0 = y * from.height_ / height, y1 = std::max(y0 + 1, (y + 1) * from.height_ / height);
    for (int x = 0; x < width; ++x) {
      const int x0 = x * from.width_ / width, x1 = std::max(x0 + 1, (x + 1) * from.width_ / width);
      uint32_t sum[4] = {0, 0, 0, 0};
      for (int sy = y0; sy < y1; ++sy) {
        const uint8_t* p = &pixels[(static_cast<size_t>(sy) * static_cast<size_t>(from.width_) + static_cast<size_t>(x0)) * 4];
        for (int sx = x0; sx < x1; ++sx, p += 4) {
          for (int c = 0; c < 4; ++c) sum[c] += p[c];
        }
      }
      const uint32_t n = static_cast<uint32_t>((y1 - y0) * (x1 - x0));
      uint8_t* q = &out[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
      // Adding n / 2 rounds to the nearest value: a sum of 7 over 4 pixels gives 2, not 1.
      for (int c = 0; c < 4; ++c) q[c] = static_cast<uint8_t>((sum[c] + n / 2) / n);
    }
  }
  return FromPixels(width, height, std::move(out));
}

}  // namespace engine
