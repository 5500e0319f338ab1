#pragma once

#include <vector>

#include "Platform/Engine/Math/Rect.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/Objects/RectTransform.h"
#include "Platform/Engine/UI/Affine2.h"
#include "Platform/Engine/UI/UiFrame.h"

namespace engine {

class Canvas;
class Engine;

// The one layout pass: from each root canvas down, every shown object's rect is computed from
// its parent's (anchors, pivot, anchored position, size delta) into RectTransform::computed,
// in canvas units, before scale and rotation. Layout groups place their children on the way.
// Scale and z rotation apply about the pivot when drawing and hit testing, the canvas scale
// takes canvas units to screen pixels, and the objects above a root canvas place it on the
// screen (CanvasPlacement): a screen scaled to zero at its top is neither drawn nor hit.
class UiLayout {
 public:
  // The rect an object gets inside its parent's rect.
  static Rect Place(const Rect& parent, const RectTransform& rect, Vec2 anchoredPosition);
  // Scale and rotation of the object about its pivot, in its parent's layout space.
  static Affine2 LocalTransform(const Object& object);
  // The root canvases in drawing order.
  static std::vector<Canvas*> RootCanvases(Engine& engine);
  // The canvas an object is drawn by: the topmost enabled canvas above it, or none.
  static Canvas* RootCanvasOf(const Object& object);
  // Where a root canvas sits on the screen before its scaler: the scale and rotation of the
  // canvas object and of every object above it, each about its pivot on the screen. A zero
  // scale anywhere up the chain hides the canvas and its hits.
  static Affine2 CanvasPlacement(const Object& canvasObject, Vec2 screen);

  static void Run(Engine& engine, Vec2 screen, UiFrame& frame);

 private:
  // A vertical group that fits its height takes it before it is placed.
  static void FitHeight(Object& object);
  static void Visit(Object& object, const Affine2& toScreen, bool clipped, Rect clip, bool hittable, UiFrame& frame);
};

}  // namespace engine
