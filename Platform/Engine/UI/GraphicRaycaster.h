#pragma once

#include "Platform/Engine/Objects/Component.h"

namespace engine {

// The pointer's way into a canvas: on a canvas's object, the canvas's graphics (nested
// canvases without one of their own included) take hits only while it is enabled. Switched
// off, taps pass through that canvas to the ones below. A canvas without one takes hits.
class GraphicRaycaster : public Component {
  ENGINE_COMPONENT(GraphicRaycaster)
};

}  // namespace engine
