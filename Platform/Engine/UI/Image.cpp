#include "Platform/Engine/UI/Image.h"

#include "Platform/Engine/Objects/Object.h"

namespace engine {

void Image::SetNativeSize() {
  if (!sprite) return;
  RectTransform& rect = Owner().Rect();
  // A stretched rect would not keep the size: the anchors close on their lower corner.
  rect.anchorMax = rect.anchorMin;
  rect.sizeDelta = sprite->NativeSize();
}

}  // namespace engine
