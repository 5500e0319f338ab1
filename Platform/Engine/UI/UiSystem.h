#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/UI/Affine2.h"
#include "Platform/Engine/UI/FixedAdvanceTextMeasurer.h"
#include "Platform/Engine/UI/PointerInput.h"
#include "Platform/Engine/UI/UiFrame.h"
#include "Platform/Engine/UI/UiLayout.h"

namespace engine {

class ComponentRegistry;
class Engine;
class TextMeasurer;

// The engine's UI services: the pointer input of the frame, the text measurer, and the layout
// pass with what it found to draw and hit. One per engine (Engine::UI).
class UiSystem {
 public:
  explicit UiSystem(Engine& engine);
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // Canvas, CanvasScaler, Image, Text, Button, EventTrigger, GridLayoutGroup, ScrollRect,
  // Slider, EventSystem, RectMask and GraphicRaycaster, by those names.
  static void RegisterComponents(ComponentRegistry& registry);

  PointerInput& Pointer() { return pointer_; }
  // The one set here, else the backend's, else the fixed-advance measurer.
  TextMeasurer& Measurer();
  void SetTextMeasurer(std::unique_ptr<TextMeasurer> measurer);
  // Changes whenever the measurer in use may have changed, so cached widths can tell.
  uint64_t MeasurerGeneration();

  // Lays out every canvas and collects what is drawn, unless nothing shown changed since the
  // last pass (Engine::ShownChanges, the screen's size, the measurer): then the last pass
  // stands. The frame loop calls it once per frame before rendering; call it for rects that
  // are right at once. Debug builds lay out a still frame all the same and stop the program
  // when it differs: a setter that changes what is shown without Object::MarkChanged.
  const UiFrame& LayOut();
  // The result of the last LayOut.
  const UiFrame& Frame() const { return frame_; }
  // How many objects the last LayOut laid out; the others were as the pass before left them.
  size_t LaidOutLastPass() const { return layout_.LaidOutLastPass(); }

  // The topmost raycast target under a screen point in the last LayOut, or nullptr.
  Object* HitTest(Vec2 screen) const;
  // The map from an object's layout space to screen pixels, from its rect and its parents'
  // in the last layout pass; false when no canvas draws the object.
  bool ToScreen(const Object& object, Affine2& out) const;
  // A screen point in the object's layout space; false off a canvas or at scale zero.
  bool ScreenToLocal(const Object& object, Vec2 screen, Vec2& local) const;
  // Where a tap on the object lands: the screen point of its rect's centre, laid out now.
  // False when the object is hidden, off a canvas or at scale zero.
  bool ScreenPointOf(const Object& object, Vec2& out);

  // Frame phase 1: the input queued since the last frame becomes this frame's.
  void BeginFrame() { pointer_.BeginFrame(); }

 private:
  Engine& engine_;
  PointerInput pointer_;
  std::unique_ptr<TextMeasurer> measurer_;
  FixedAdvanceTextMeasurer fixedMeasurer_;
  TextMeasurer* lastMeasurer_ = nullptr;
  uint64_t measurerGeneration_ = 1;
  UiLayout layout_;
  UiFrame frame_;
  // What the last pass was made from.
  uint64_t laidOutChanges_ = 0;
  uint64_t laidOutMeasurer_ = 0;
  // Debug builds: what each item of the last pass looked like, one key per item.
  std::vector<std::string> looks_;
};

}  // namespace engine
