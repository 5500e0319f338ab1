#pragma once

#include "Platform/Engine/Objects/Component.h"

namespace engine {

class FieldTable;

// The root of a UI tree, drawn over the whole screen. Canvases draw in ascending sort order,
// then in scene order and sibling order; a later one is on top and is hit first. A canvas
// inside another canvas is laid out as part of it.
class Canvas : public Component {
  ENGINE_COMPONENT(Canvas)
 public:
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int order) { sortingOrder = order; MarkChanged(); }
  // Screen pixels per canvas unit, from the last layout pass.
  float ScaleFactor() const { return scaleFactor_; }

  static void Fields(FieldTable& t);

 private:
  friend class UiLayout;
  int sortingOrder = 0;
  float scaleFactor_ = 1;
};

}  // namespace engine
