#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Content/Asset.h"
#include "Platform/Engine/Math/Vec2.h"

namespace engine {

class ContentStore;

// A picture loaded from a PNG by content path ("Sprite/Ojisan/1/normal" -> .png), decoded
// without a display. One canvas unit per pixel, so the native size is the pixel size.
class Sprite : public Asset {
 public:
  static constexpr std::string_view kExtension = ".png";
  static constexpr bool kDecodesOnAnyThread = true;  // ContentStore::Prefetch
  static std::shared_ptr<Sprite> LoadFile(const std::filesystem::path& file, ContentStore& store, std::string& error);
  // Made in code, for generated pictures and tests; rows top to bottom, straight alpha.
  static std::shared_ptr<Sprite> FromPixels(int width, int height, std::vector<uint8_t> rgba);

  // Makes a smaller copy of a picture. Runs on decoding threads: it may touch nothing but the
  // pictures. A backend gives the one it draws with (Backend::GetPictureReducer), so that a
  // picture reduced ahead looks as the backend would draw it at that size.
  using Reducer = std::shared_ptr<Sprite> (*)(const Sprite& from, int width, int height);
  // Each pixel the mean of the source pixels it covers, for backends that give none.
  static std::shared_ptr<Sprite> ReduceByArea(const Sprite& from, int width, int height);
  // The same picture without its margins of pixels whose every byte is zero, for copies kept
  // long (a list's faces): fewer bytes, and put back as they were wherever it is drawn. The
  // picture itself when it has no such margin or nothing else.
  static std::shared_ptr<Sprite> WithoutClearMargins(const std::shared_ptr<Sprite>& from);

  // Where the stored pixels lie in the picture: the whole of it unless made WithoutClearMargins.
  struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
  };

  int Width() const { return width_; }
  int Height() const { return height_; }
  Vec2 NativeSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  // The stored pixels, rows of Stored().width, top to bottom.
  const std::vector<uint8_t>& Pixels() const { return rgba_; }
  const Area& Stored() const { return stored_; }
  // The rows of the whole picture: Pixels() themselves, or for a picture without its clear
  // margins those margins' zeros put back around them, in `scratch`.
  const std::vector<uint8_t>& WholePixels(std::vector<uint8_t>& scratch) const;
  size_t DecodedBytes() const override { return rgba_.size(); }

 private:
  int width_ = 0;
  int height_ = 0;
  Area stored_;
  std::vector<uint8_t> rgba_;
};

}  // namespace engine
