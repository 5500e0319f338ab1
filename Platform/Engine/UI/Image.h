#pragma once

#include <memory>

#include "Platform/Engine/Content/Sprite.h"
#include "Platform/Engine/UI/Graphic.h"

namespace engine {

// A sprite stretched over the object's rect and tinted by the colour; without a sprite, a
// rectangle of the colour.
class Image : public Graphic {
  ENGINE_COMPONENT(Image)
 public:
  Kind GraphicKind() const override { return Kind::Image; }

  const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
  void SetSprite(std::shared_ptr<Sprite> s) {
    if (s == sprite) return;
    sprite = std::move(s);
    MarkChanged();
  }
  // Sizes the rect to the sprite's pixel size; nothing without a sprite.
  void SetNativeSize();

  static void Fields(FieldTable& t);

 private:
  std::shared_ptr<Sprite> sprite;
};

}  // namespace engine
