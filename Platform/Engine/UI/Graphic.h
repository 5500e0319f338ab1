#pragma once

#include "Platform/Engine/Animation/Colorable.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/ThreadCheck.h"

namespace engine {

class FieldTable;

// Base of what a canvas draws over an object's rect: a colour, and whether the pointer can hit
// it. Hits land on the topmost raycast target; the event then goes to its handlers. Colour
// animation clips drive its colour.
class Graphic : public Component, public Colorable {
 public:
  enum class Kind { Image, Text };
  virtual Kind GraphicKind() const = 0;

  Color GetColor() const override { return color; }
  void SetColor(Color c) override {
    RequireMainThread(GetEngine(), "Graphic::SetColor");
    if (c == color) return;
    color = c;
    MarkChanged();
  }
  bool RaycastTarget() const { return raycastTarget; }
  void SetRaycastTarget(bool on) { raycastTarget = on; }

  static void Fields(FieldTable& t);

 protected:
  Color color = Color::White();
  bool raycastTarget = true;
};

}  // namespace engine
