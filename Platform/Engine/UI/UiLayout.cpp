#include "Platform/Engine/UI/UiLayout.h"

#include <algorithm>
#include <utility>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects/Scene.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/CanvasScaler.h"
#include "Platform/Engine/UI/Graphic.h"
#include "Platform/Engine/UI/GraphicRaycaster.h"
#include "Platform/Engine/UI/GridLayoutGroup.h"
#include "Platform/Engine/UI/RectMask.h"
#include "Platform/Engine/UI/VerticalLayoutGroup.h"

namespace engine {

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

template <class T>
T* Enabled(const Object& object) {
  T* c = object.GetComponent<T>();
  return c && c->Enabled() ? c : nullptr;
}

void CollectCanvases(Object& object, std::vector<Canvas*>& out) {
  if (!object.ActiveInHierarchy()) return;
  if (Canvas* canvas = Enabled<Canvas>(object)) {
    out.push_back(canvas);
    return;
  }
  for (size_t i = 0; i < object.ChildCount(); ++i) {
    Object* child = object.Child(i);
    if (child->IsAlive()) CollectCanvases(*child, out);
  }
}

}  // namespace

Rect UiLayout::Place(const Rect& parent, const RectTransform& rect, Vec2 anchoredPosition) {
  const Vec2 anchorMin{parent.x + parent.width * rect.anchorMin.x, parent.y + parent.height * rect.anchorMin.y};
  const Vec2 anchorMax{parent.x + parent.width * rect.anchorMax.x, parent.y + parent.height * rect.anchorMax.y};
  const Vec2 size{anchorMax.x - anchorMin.x + rect.sizeDelta.x, anchorMax.y - anchorMin.y + rect.sizeDelta.y};
  const Vec2 pivot{anchorMin.x + (anchorMax.x - anchorMin.x) * rect.pivot.x + anchoredPosition.x,
                   anchorMin.y + (anchorMax.y - anchorMin.y) * rect.pivot.y + anchoredPosition.y};
  return {pivot.x - size.x * rect.pivot.x, pivot.y - size.y * rect.pivot.y, size.x, size.y};
}

Affine2 UiLayout::LocalTransform(const Object& object) {
  const RectTransform& rt = object.Rect();
  const Rect& r = rt.computed;
  const Vec3 scale = object.LocalScale();
  const float angle = object.LocalEulerAngles().z;
  if (scale.x == 1 && scale.y == 1 && angle == 0) return {};
  return Affine2::About({r.x + r.width * rt.pivot.x, r.y + r.height * rt.pivot.y}, angle, scale.x, scale.y);
}

std::vector<Canvas*> UiLayout::RootCanvases(Engine& engine) {
  std::vector<Canvas*> canvases;
  for (Scene* scene : engine.Scenes()) {
    for (Object* root : scene->RootObjects()) CollectCanvases(*root, canvases);
  }
  for (Object* root : engine.PersistentScene().RootObjects()) CollectCanvases(*root, canvases);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
  return canvases;
}

Canvas* UiLayout::RootCanvasOf(const Object& object) {
  Canvas* found = nullptr;
  for (const Object* o = &object; o; o = o->Parent()) {
    if (Canvas* canvas = Enabled<Canvas>(*o)) found = canvas;
  }
  return found;
}

Affine2 UiLayout::CanvasPlacement(const Object& canvasObject, Vec2 screen) {
  Affine2 placement;
  for (const Object* o = &canvasObject; o; o = o->Parent()) {
    const Vec3 scale = o->LocalScale();
    const float angle = o->LocalEulerAngles().z;
    if (scale.x == 1 && scale.y == 1 && angle == 0) continue;
    const Vec2 pivot = o->Rect().pivot;
    placement = Affine2::About({screen.x * pivot.x, screen.y * pivot.y}, angle, scale.x, scale.y) * placement;
  }
  return placement;
}

void UiLayout::Run(Engine& engine, Vec2 screen, UiFrame& frame) {
  frame.screen = screen;
  frame.items.clear();
  for (Canvas* canvas : RootCanvases(engine)) {
    Object& root = canvas->Owner();
    const CanvasScaler* scaler = Enabled<CanvasScaler>(root);
    const float scale = scaler ? scaler->ScaleFor(screen) : 1.0f;
    canvas->scaleFactor_ = scale;
    root.SetLaidOutRect({0, 0, screen.x / scale, screen.y / scale});
    Visit(root, CanvasPlacement(root, screen) * Affine2::Scale(scale, scale), false, {}, true, frame);
  }
}

void UiLayout::Visit(Object& object, const Affine2& toScreen, bool clipped, Rect clip, bool hittable, UiFrame& frame) {
  const Rect& rect = std::as_const(object).Rect().computed;
  if (Enabled<Canvas>(object)) {
    if (const auto* raycaster = object.GetComponent<GraphicRaycaster>()) hittable = raycaster->Enabled();
  }
  if (GridLayoutGroup* grid = Enabled<GridLayoutGroup>(object)) grid->Arrange();
  if (VerticalLayoutGroup* stack = Enabled<VerticalLayoutGroup>(object)) stack->Arrange();
  if (Enabled<RectMask>(object)) {
    const Rect bounds = toScreen.Bounds(rect);
    clip = clipped ? Intersect(clip, bounds) : bounds;
    clipped = true;
  }
  if (!toScreen.IsDegenerate()) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
      const auto* graphic = dynamic_cast<const Graphic*>(object.ComponentAt(i));
      if (graphic && graphic->IsAlive() && graphic->Enabled()) frame.items.push_back({graphic, toScreen, rect, clipped, clip, hittable});
    }
  }
  for (size_t i = 0; i < object.ChildCount(); ++i) {
    Object* child = object.Child(i);
    if (!child->IsAlive() || !child->ActiveInHierarchy()) continue;
    FitHeight(*child);
    child->SetLaidOutRect(Place(rect, std::as_const(*child).Rect(), child->AnchoredPosition()));
    Visit(*child, toScreen * LocalTransform(*child), clipped, clip, hittable, frame);
  }
}

void UiLayout::FitHeight(Object& object) {
  const VerticalLayoutGroup* stack = Enabled<VerticalLayoutGroup>(object);
  RectTransform rt = std::as_const(object).Rect();
  // A height stretched by the anchors is the parent's to give.
  if (!stack || !stack->FitHeight() || rt.anchorMin.y != rt.anchorMax.y) return;
  rt.sizeDelta.y = VerticalLayoutGroup::PreferredHeight(object);
  object.SetRect(rt);
}

}  // namespace engine
