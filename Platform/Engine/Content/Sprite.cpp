/*
 * Turns a PNG, or pixels made in code, into a Sprite; both ways end in FromPixels, which checks
 * the buffer before taking it over.
 */
#include "Platform/Engine/Content/Sprite.h"

#include "Platform/Engine/Content/PngFile.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::LoadFile(const std::filesystem::path& file, ContentStore&, std::string& error) {
  PngFile::Image image;
  if (!PngFile::Read(file, image, error)) return nullptr;
  return FromPixels(image.width, image.height, std::move(image.rgba));
}

std::shared_ptr<Sprite> Sprite::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
  // Four bytes a pixel, no padding: a 2x3 picture must have exactly 24.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->width_ = width;
  sprite->height_ = height;
  sprite->rgba_ = std::move(rgba);
  return sprite;
}

}  // namespace engine
