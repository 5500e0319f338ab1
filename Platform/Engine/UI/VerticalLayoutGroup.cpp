/*
 * Measures and places the shown children of a vertical stack. Arrange asks PreferredHeight for the
 * height of each child, and PreferredHeight recurses through nested groups, so heights are worked
 * out afresh on each call. A disabled layout component is treated as if it were absent.
 */
#include "Platform/Engine/UI/VerticalLayoutGroup.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Platform/Engine/Fields/FieldTraits.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/UI/GridLayoutGroup.h"

namespace engine {

namespace {

template <class T>
T* EnabledOn(const Object& object) {
  T* c = object.GetComponent<T>();
  return c && c->Enabled() ? c : nullptr;
}

std::vector<Object*> ShownChildren(const Object& object) {
  std::vector<Object*> children;
  for (size_t i = 0; i < object.ChildCount(); ++i) {
    Object* child = object.Child(i);
    if (child->IsAlive() && child->ActiveSelf()) children.push_back(child);
  }
  return children;
}

float GridHeight(const GridLayoutGroup& grid, const Object& object) {
  const int count = static_cast<int>(ShownChildren(object).size());
  const int columns = std::max(1, grid.ConstraintCount());
  // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows, and no children give 0.
  const int rows = (count + columns - 1) / columns;
  // No rows is a case of its own, since rows - 1 would be -1 and take away one spacing.
  const float cells = rows == 0 ? 0.0f : static_cast<float>(rows) * grid.CellSize().y + static_cast<float>(rows - 1) * grid.Spacing().y;
  return grid.Padding().Vertical() + std::max(0.0f, cells);
}

}  // namespace

float VerticalLayoutGroup::PreferredHeight(const Object& object) {
  if (const auto* group = EnabledOn<VerticalLayoutGroup>(object)) {
    const std::vector<Object*> children = ShownChildren(object);
    float height = group->padding.Vertical();
    for (const Object* child : children) height += PreferredHeight(*child);
    // size() is unsigned, so without the check an empty group would wrap 0 - 1 to a huge number.
    if (!children.empty()) height += group->spacing * static_cast<float>(children.size() - 1);
    return height;
  }
  if (const auto* grid = EnabledOn<GridLayoutGroup>(object);
      grid && grid->GetConstraint() == GridLayoutGroup::Constraint::FixedColumnCount) {
    return GridHeight(*grid, object);
  }
  return object.Rect().sizeDelta.y;
}

void VerticalLayoutGroup::Arrange() {
  Object& self = Owner();
  float top = static_cast<float>(padding.top);
  for (Object* child : ShownChildren(self)) {
    RectTransform rt = std::as_const(*child).Rect();
    const float height = PreferredHeight(*child);
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {-padding.Horizontal(), height};
    child->SetRect(rt);
    // Y runs upwards from the top anchor: with top 10, height 100 and pivot.y 0.5 the pivot lands
    // at -10 - 50 = -60. For x, paddings of 30 and 10 narrow the child by 40 and move it 10 to the
    // right, which leaves 30 free on the left when the pivot is centred.
    child->SetAnchoredPosition({static_cast<float>(padding.left - padding.right) / 2, -top - height * (1 - rt.pivot.y)});
    top += height + spacing;
  }
}

void VerticalLayoutGroup::Fields(FieldTable& t) {
  t.Field("padding", &VerticalLayoutGroup::padding)
      .Field("spacing", &VerticalLayoutGroup::spacing)
      .Field("fitHeight", &VerticalLayoutGroup::fitHeight);
}

}  // namespace engine
