#include "Platform/Engine/UI/Image.h"

#include "Platform/Engine/Fields/FieldTraits.h"
#include "Platform/Engine/Objects/Object.h"

namespace engine {

void Image::SetNativeSize() {
  if (!sprite) return;
  RectTransform& rect = Owner().Rect();
  // A stretched rect would not keep the size: the anchors close on their lower corner.
  rect.anchorMax = rect.anchorMin;
  rect.sizeDelta = sprite->NativeSize();
}

void Image::Fields(FieldTable& t) {
  Graphic::Fields(t);
  t.Field("sprite", &Image::sprite);
}

}  // namespace engine
