#pragma once

#include "Platform/Engine/Objects/Component.h"

namespace engine {

// Clips everything below its object to the object's rect, for drawing and for hits (a scroll
// view's viewport). Under rotation the clip is the rect's screen-aligned bounds.
class RectMask : public Component {
  ENGINE_COMPONENT(RectMask)
};

}  // namespace engine
