/*
 * Turns the object trees of the scenes into a flat list of items to draw, and repeats as little of
 * that work as it can from one pass to the next. Run gathers the root canvases, sorts them, and
 * for each one either copies last pass's items (Reuse) or walks the tree (Visit), which makes the
 * same choice again for each shown child. What makes the choice possible is kept in one Node per
 * object. The static functions do the same geometry without that memory, so they can be asked
 * outside a pass.
 */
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

// Rects that do not meet give a zero size, never a negative one: spans 0 to 10 and 20 to 30 give x
// 20 and width 0.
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

// Stops at the first enabled canvas on each branch, so a canvas nested inside it is drawn as part
// of it. A disabled canvas is passed through and its children are searched. CollectCanvases must
// follow the same rules.
void CollectAllCanvases(Object& object, std::vector<Canvas*>& out) {
  if (!object.ActiveInHierarchy()) return;
  if (Canvas* canvas = Enabled<Canvas>(object)) {
    out.push_back(canvas);
    return;
  }
  for (size_t i = 0; i < object.ChildCount(); ++i) {
    Object* child = object.Child(i);
    if (child->IsAlive()) CollectAllCanvases(*child, out);
  }
}

// Whether what the graphic draws may reach into the clip. A text's lines may run past its
// rect, so it counts as three times its rect's size about its centre.
bool MayShowIn(const Graphic& graphic, const Affine2& toScreen, const Rect& rect, const Rect& clip) {
  const bool text = graphic.GraphicKind() == Graphic::Kind::Text;
  // A text rect with x 10 and width 20 becomes x -10 and width 60, so it spans -10 to 50.
  const Rect drawn = text ? Rect{rect.x - rect.width, rect.y - rect.height, rect.width * 3, rect.height * 3} : rect;
  const Rect bounds = toScreen.Bounds(drawn);
  // Touching edges count as showing, so a doubtful item is kept.
  return bounds.x <= clip.XMax() && bounds.XMax() >= clip.x && bounds.y <= clip.YMax() && bounds.YMax() >= clip.y;
}

}  // namespace

// The anchors mark out a box in the parent, the size delta is added to that box's size, and the
// pivot is then put at its share of the box plus the anchored position. In a parent 200 wide at x
// 0, anchors 0 to 1 with a size delta of -20 and a pivot of 0.5 give a width of 180, a pivot at
// 100 and so x 10.
Rect UiLayout::Place(const Rect& parent, const RectTransform& rect, Vec2 anchoredPosition) {
  const Vec2 anchorMin{parent.x + parent.width * rect.anchorMin.x, parent.y + parent.height * rect.anchorMin.y};
  const Vec2 anchorMax{parent.x + parent.width * rect.anchorMax.x, parent.y + parent.height * rect.anchorMax.y};
  const Vec2 size{anchorMax.x - anchorMin.x + rect.sizeDelta.x, anchorMax.y - anchorMin.y + rect.sizeDelta.y};
  const Vec2 pivot{anchorMin.x + (anchorMax.x - anchorMin.x) * rect.pivot.x + anchoredPosition.x,
                   anchorMin.y + (anchorMax.y - anchorMin.y) * rect.pivot.y + anchoredPosition.y};
  return {pivot.x - size.x * rect.pivot.x, pivot.y - size.y * rect.pivot.y, size.x, size.y};
}

// Reads the computed rect to find the pivot, so the object's rect must be set before this is
// called.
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
    for (Object* root : scene->RootObjects()) CollectAllCanvases(*root, canvases);
  }
  for (Object* root : engine.PersistentScene().RootObjects()) CollectAllCanvases(*root, canvases);
  // The sort is stable: canvases of equal order stay as collected, which puts those of the
  // persistent scene on top.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
  return canvases;
}

// Walks all the way up and keeps the last match instead of stopping at the first, because an outer
// canvas takes over the ones nested in it.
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
    // Each ancestor is multiplied on the left, so it acts after everything below it. The pivot is
    // a share of the whole screen: 0.5 on a width of 800 is 400.
    placement = Affine2::About({screen.x * pivot.x, screen.y * pivot.y}, angle, scale.x, scale.y) * placement;
  }
  return placement;
}

// The map keeps references to its elements valid when others are inserted, so Visit can hold a
// node while its children add theirs. Only erasing ends that.
UiLayout::Node& UiLayout::NodeOf(const Object& object) {
  auto [it, fresh] = nodes_.try_emplace(&object);
  if (fresh) it->second.life = object.LifeToken();
  return it->second;
}

// Searches the components again only when the object's change stamp has moved. Whether a component
// is enabled is not stored, so callers check that at each use. The first live component of a kind
// wins, except graphics, which are all kept in component order.
const UiLayout::Parts& UiLayout::PartsOf(const Object& object, Node& node) {
  if (node.partsStamp == object.ChangeStamp()) return node.parts;
  // Another object may have come to live at a dead one's address.
  if (node.life.expired()) node.life = object.LifeToken();
  Parts& p = node.parts;
  p = {};
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    Component* c = object.ComponentAt(i);
    if (!c->IsAlive()) continue;
    if (auto* graphic = dynamic_cast<const Graphic*>(c)) {
      p.graphics.push_back(graphic);
    } else if (auto* canvas = dynamic_cast<Canvas*>(c)) {
      if (!p.canvas) p.canvas = canvas;
    } else if (auto* scaler = dynamic_cast<const CanvasScaler*>(c)) {
      if (!p.scaler) p.scaler = scaler;
    } else if (auto* raycaster = dynamic_cast<GraphicRaycaster*>(c)) {
      if (!p.raycaster) p.raycaster = raycaster;
    } else if (auto* grid = dynamic_cast<GridLayoutGroup*>(c)) {
      if (!p.grid) p.grid = grid;
    } else if (auto* stack = dynamic_cast<VerticalLayoutGroup*>(c)) {
      if (!p.stack) p.stack = stack;
    } else if (auto* mask = dynamic_cast<RectMask*>(c)) {
      if (!p.mask) p.mask = mask;
    }
  }
  node.partsStamp = object.ChangeStamp();
  return p;
}

void UiLayout::CollectCanvases(Object& object, std::vector<Canvas*>& out) {
  if (!object.ActiveInHierarchy()) return;
  const Parts& parts = PartsOf(object, NodeOf(object));
  if (parts.canvas && parts.canvas->Enabled()) {
    out.push_back(parts.canvas);
    return;
  }
  for (size_t i = 0; i < object.ChildCount(); ++i) {
    Object* child = object.Child(i);
    if (child->IsAlive()) CollectCanvases(*child, out);
  }
}

void UiLayout::Run(Engine& engine, Vec2 screen, UiFrame& frame) {
  engine_ = &engine;
  // The count starts at 1 and is raised first, so the first pass is 2 and a new node's emitted of
  // 0 cannot pass for the pass before.
  ++pass_;
  laidOut_ = 0;
  // The stored offsets index the items of the last pass, so the caller must hand in the same frame
  // each time, with its items untouched.
  previous_.swap(frame.items);
  frame.items.clear();
  frame.screen = screen;
  std::vector<Canvas*> canvases;
  for (Scene* scene : engine.Scenes()) {
    for (Object* root : scene->RootObjects()) CollectCanvases(*root, canvases);
  }
  for (Object* root : engine.PersistentScene().RootObjects()) CollectCanvases(*root, canvases);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
  for (Canvas* canvas : canvases) {
    Object& root = canvas->Owner();
    Node& node = NodeOf(root);
    const CanvasScaler* scaler = PartsOf(root, node).scaler;
    const float scale = scaler && scaler->Enabled() ? scaler->ScaleFor(screen) : 1.0f;
    canvas->scaleFactor_ = scale;
    // A canvas is laid out in its own units: a screen of 1920 by 1080 at scale 2 gives a rect of
    // 960 by 540, which the scale maps back to pixels.
    const Handed handed{{0, 0, screen.x / scale, screen.y / scale},
                        CanvasPlacement(root, screen) * Affine2::Scale(scale, scale), false, {}, true};
    // A root canvas's offset counts from the start of the frame, so it holds only if the canvas
    // was drawn in the pass just before.
    const size_t previous = node.emitted + 1 == pass_ ? node.offset : kNone;
    const size_t start = frame.items.size();
    if (!Reuse(root, node, handed, previous, frame)) {
      root.SetLaidOutRect(handed.parent);
      Visit(root, node, handed.toScreen, false, {}, true, previous, frame);
    }
    node.handed = handed;
    node.offset = start;
    node.count = frame.items.size() - start;
    node.emitted = pass_;
  }
  // Runs after the loop because erasing would leave the node references used above dangling.
  if (pass_ % 512 == 0) Prune();
}

bool UiLayout::Reuse(const Object& object, const Node& node, const Handed& handed, size_t previous,
                     UiFrame& frame) const {
  // The comparison is strict: a change counted up to the node's stamp was already seen when the
  // subtree was laid out.
  if (previous == kNone || object.SubtreeStamp() > node.stamp || !(node.handed == handed)) return false;
  if (previous + node.count > previous_.size()) return false;
  const auto from = previous_.begin() + static_cast<std::ptrdiff_t>(previous);
  // The subtree's items are copied as one block and its nodes stay untouched. That works because
  // child offsets are relative: a child at offset 3 is found at 13 when its parent starts at 10,
  // and at 28 when it starts at 25.
  frame.items.insert(frame.items.end(), from, from + static_cast<std::ptrdiff_t>(node.count));
  return true;
}

void UiLayout::Visit(Object& object, Node& node, const Affine2& toScreen, bool clipped, Rect clip, bool hittable,
                     size_t previous, UiFrame& frame) {
  ++laidOut_;
  // Kept before it is overwritten, as the children are checked against it below.
  const uint64_t lastLayout = node.layout;
  node.layout = pass_;
  const Parts& parts = PartsOf(object, node);
  const Rect& rect = std::as_const(object).Rect().computed;
  // A nested canvas with a raycaster decides for its whole subtree; one without keeps what it was
  // handed.
  if (parts.canvas && parts.canvas->Enabled() && parts.raycaster) hittable = parts.raycaster->Enabled();
  // The groups must run before the child loop, which reads the children's positions.
  if (parts.grid && parts.grid->Enabled()) parts.grid->Arrange();
  if (parts.stack && parts.stack->Enabled()) parts.stack->Arrange();
  if (parts.mask && parts.mask->Enabled()) {
    // The clip is an upright rect in screen pixels, so a rotated mask clips to its bounds and not
    // to its tilted shape. It is set before the graphics below and so applies to the mask object's
    // own too.
    const Rect bounds = toScreen.Bounds(rect);
    clip = clipped ? Intersect(clip, bounds) : bounds;
    clipped = true;
  }
  const size_t start = frame.items.size();
  // An object scaled to nothing emits no items, but its children still get their rects.
  if (!toScreen.IsDegenerate()) {
    for (const Graphic* graphic : parts.graphics) {
      if (!graphic->IsAlive() || !graphic->Enabled() || (clipped && !MayShowIn(*graphic, toScreen, rect, clip))) continue;
      frame.items.push_back({graphic, toScreen, rect, clipped, clip, hittable});
    }
  }
  for (size_t i = 0; i < object.ChildCount(); ++i) {
    Object* child = object.Child(i);
    if (!child->IsAlive() || !child->ActiveInHierarchy()) continue;
    Node& childNode = NodeOf(*child);
    // The child's offset belongs to the parent's visit numbered parentLayout. A child that was
    // hidden in the parent's last visit has an older number, so its stale offset is refused and it
    // is laid out anew.
    const size_t childPrevious =
        previous != kNone && childNode.parentLayout == lastLayout ? previous + childNode.offset : kNone;
    const Handed handed{rect, toScreen, clipped, clip, hittable};
    const size_t childStart = frame.items.size();
    if (!Reuse(*child, childNode, handed, childPrevious, frame)) {
      // The order matters: the fitted height goes into Place, and LocalTransform then needs the
      // rect that Place gave.
      FitHeight(*child, PartsOf(*child, childNode));
      child->SetLaidOutRect(Place(rect, std::as_const(*child).Rect(), child->AnchoredPosition()));
      Visit(*child, childNode, toScreen * LocalTransform(*child), clipped, clip, hittable, childPrevious, frame);
    }
    childNode.handed = handed;
    // Written for reused children too, since an earlier sibling may now emit more or fewer items.
    childNode.offset = childStart - start;
    childNode.count = frame.items.size() - childStart;
    childNode.parentLayout = pass_;
  }
  // Taken last, so changes the layout itself made in this subtree do not count as newer in the
  // next pass.
  node.stamp = engine_->Stamps();
}

void UiLayout::FitHeight(Object& object, const Parts& parts) {
  const RectTransform& rt = std::as_const(object).Rect();
  // A height stretched by the anchors is the parent's to give.
  if (!parts.stack || !parts.stack->Enabled() || !parts.stack->FitHeight() || rt.anchorMin.y != rt.anchorMax.y) return;
  RectTransform fitted = rt;
  // With both vertical anchors equal the anchor box has no height, so the size delta alone is the
  // height Place gives.
  fitted.sizeDelta.y = VerticalLayoutGroup::PreferredHeight(object);
  object.SetRect(fitted);
}

// Keys are plain addresses, so nodes of dead objects would pile up. The token may outlive its
// object, hence the check of the flag as well.
void UiLayout::Prune() {
  std::erase_if(nodes_, [](const auto& entry) {
    const auto life = entry.second.life.lock();
    return !life || !life->alive;
  });
}

}  // namespace engine
