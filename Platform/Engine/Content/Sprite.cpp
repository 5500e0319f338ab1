#include "Platform/Engine/Content/Sprite.h"

#include <algorithm>

#include "Platform/Engine/Content/PngFile.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::LoadFile(const std::filesystem::path& file, ContentStore&, std::string& error) {
  PngFile::Image image;
  if (!PngFile::Read(file, image, error)) return nullptr;
  return FromPixels(image.width, image.height, std::move(image.rgba));
}

std::shared_ptr<Sprite> Sprite::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->width_ = width;
  sprite->height_ = height;
  sprite->rgba_ = std::move(rgba);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::ReduceByArea(const Sprite& from, int width, int height) {
  if (width <= 0 || height <= 0 || width > from.width_ || height > from.height_) return nullptr;
  std::vector<uint8_t> out(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  for (int y = 0; y < height; ++y) {
    const int y0 = y * from.height_ / height, y1 = std::max(y0 + 1, (y + 1) * from.height_ / height);
    for (int x = 0; x < width; ++x) {
      const int x0 = x * from.width_ / width, x1 = std::max(x0 + 1, (x + 1) * from.width_ / width);
      uint32_t sum[4] = {0, 0, 0, 0};
      for (int sy = y0; sy < y1; ++sy) {
        const uint8_t* p = &from.rgba_[(static_cast<size_t>(sy) * static_cast<size_t>(from.width_) + static_cast<size_t>(x0)) * 4];
        for (int sx = x0; sx < x1; ++sx, p += 4) {
          for (int c = 0; c < 4; ++c) sum[c] += p[c];
        }
      }
      const uint32_t n = static_cast<uint32_t>((y1 - y0) * (x1 - x0));
      uint8_t* q = &out[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
      for (int c = 0; c < 4; ++c) q[c] = static_cast<uint8_t>((sum[c] + n / 2) / n);
    }
  }
  return FromPixels(width, height, std::move(out));
}

}  // namespace engine
