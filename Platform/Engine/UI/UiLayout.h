#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Platform/Engine/Math/Rect.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/Objects/RectTransform.h"
#include "Platform/Engine/UI/Affine2.h"
#include "Platform/Engine/UI/UiFrame.h"

namespace engine {

class Canvas;
class CanvasScaler;
class Engine;
class Graphic;
class GraphicRaycaster;
class GridLayoutGroup;
class RectMask;
class VerticalLayoutGroup;

// The one layout pass: from each root canvas down, every shown object's rect is computed from
// its parent's (anchors, pivot, anchored position, size delta) into RectTransform::computed,
// in canvas units, before scale and rotation. Layout groups place their children on the way.
// Scale and z rotation apply about the pivot when drawing and hit testing, the canvas scale
// takes canvas units to screen pixels, and the objects above a root canvas place it on the
// screen (CanvasPlacement): a screen scaled to zero at its top is neither drawn nor hit.
//
// A pass remembers, for each object it placed, the components that take part in layout, the
// engine's change count when it finished the object's subtree, what the parent handed down
// (rect, screen map, clip) and where the subtree's items lay in the frame. An object whose
// subtree has no newer stamp (Object::SubtreeStamp) and is handed the same again is not laid
// out: its items of the last pass are taken as they are. Items that lie wholly outside their
// clip are left out: they could neither be seen nor hit.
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

  // Lays out every canvas into `frame`, whose items of the last pass it starts from.
  void Run(Engine& engine, Vec2 screen, UiFrame& frame);
  // How many objects the last pass laid out (the rest it took as they were).
  size_t LaidOutLastPass() const { return laidOut_; }

 private:
  // The components of one object that take part in layout, found once per change of it.
  struct Parts {
    Canvas* canvas = nullptr;
    const CanvasScaler* scaler = nullptr;
    GraphicRaycaster* raycaster = nullptr;
    GridLayoutGroup* grid = nullptr;
    VerticalLayoutGroup* stack = nullptr;
    RectMask* mask = nullptr;
    std::vector<const Graphic*> graphics;
  };
  // What a parent hands a child.
  struct Handed {
    Rect parent;
    Affine2 toScreen;
    bool clipped = false;
    Rect clip;
    bool hittable = true;
    bool operator==(const Handed& o) const {
      return parent == o.parent && toScreen.a == o.toScreen.a && toScreen.b == o.toScreen.b &&
             toScreen.c == o.toScreen.c && toScreen.d == o.toScreen.d && toScreen.tx == o.toScreen.tx &&
             toScreen.ty == o.toScreen.ty && clipped == o.clipped && clip == o.clip && hittable == o.hittable;
    }
  };
  struct Node {
    std::weak_ptr<const Tracked::Life> life;
    uint64_t partsStamp = 0;  // the object's change stamp the parts were found at
    Parts parts;
    uint64_t stamp = 0;         // the change count when its subtree was last laid out
    uint64_t layout = 0;        // the pass that last laid it out
    uint64_t parentLayout = 0;  // the parent's layout pass that placed offset and count
    uint64_t emitted = 0;       // for a root canvas: the last pass that drew it
    Handed handed;
    size_t offset = 0;  // its first item, from its parent's first (a root canvas's: in the frame)
    size_t count = 0;
  };

  Node& NodeOf(const Object& object);
  const Parts& PartsOf(const Object& object, Node& node);
  void CollectCanvases(Object& object, std::vector<Canvas*>& out);
  // A vertical group that fits its height takes it before it is placed.
  static void FitHeight(Object& object, const Parts& parts);
  // `previous`: where the object's items start among the last pass's, or kNone.
  void Visit(Object& object, Node& node, const Affine2& toScreen, bool clipped, Rect clip, bool hittable,
             size_t previous, UiFrame& frame);
  // The node's items of the last pass, or false when they are not there to take.
  bool Reuse(const Object& object, const Node& node, const Handed& handed, size_t previous, UiFrame& frame) const;
  void Prune();

  static constexpr size_t kNone = static_cast<size_t>(-1);
  Engine* engine_ = nullptr;
  std::unordered_map<const Object*, Node> nodes_;
  std::vector<UiFrame::Item> previous_;
  uint64_t pass_ = 1;
  size_t laidOut_ = 0;
};

}  // namespace engine
