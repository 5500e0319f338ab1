#pragma once

#include "Platform/Engine/Math/Vec2.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/Objects/Ref.h"

namespace engine {

// One pointer's state as the event dispatch hands it to handlers. Positions are screen
// pixels with the origin at the bottom left and y up, as in the canvas.
struct PointerEventData {
  int pointerId = 0;
  Vec2 position{};
  // The movement of the last move event (the last drag event during a drag).
  Vec2 delta{};
  Vec2 pressPosition{};
  // A scroll event's wheel notches: x to the right, y away from the user.
  Vec2 scrollDelta{};
  Ref<Object> pointerEnter;     // what the pointer was over at the last event
  Ref<Object> rawPointerPress;  // what the press hit
  Ref<Object> pointerPress;     // receives up and click
  Ref<Object> pointerDrag;      // receives the drag events
  bool dragging = false;
  bool eligibleForClick = false;
};

}  // namespace engine
