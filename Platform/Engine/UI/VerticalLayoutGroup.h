#pragma once

#include "Platform/Engine/Math/RectOffset.h"
#include "Platform/Engine/Objects/Component.h"

namespace engine {

class FieldTable;

class Object;

// Stacks the object's shown children from the top, in child order, each as wide as this rect
// less the padding and as tall as its preferred height. With fitHeight the object itself takes
// its preferred height, so a scroll view's content grows with what it holds. The pass runs
// before the object is placed, so a change shows in the same frame.
class VerticalLayoutGroup : public Component {
  ENGINE_COMPONENT(VerticalLayoutGroup)
 public:
  RectOffset Padding() const { return padding; }
  void SetPadding(RectOffset p) { padding = p; MarkChanged(); }
  float Spacing() const { return spacing; }
  void SetSpacing(float s) { spacing = s; MarkChanged(); }
  bool FitHeight() const { return fitHeight; }
  void SetFitHeight(bool fit) { fitHeight = fit; MarkChanged(); }

  // The height an object asks of a vertical stack: a vertical group's stacked children, a grid
  // with a fixed column count its rows, anything else its own authored height.
  static float PreferredHeight(const Object& object);
  // Anchors each shown child at the top, stretched across, and sets its height and position.
  void Arrange();

  static void Fields(FieldTable& t);

 private:
  RectOffset padding;
  float spacing = 0;
  bool fitHeight = false;
};

}  // namespace engine
