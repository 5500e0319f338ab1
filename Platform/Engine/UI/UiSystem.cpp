/*
 * Keeps the laid-out UI frame up to date and answers where things are on the screen. LayOut
 * compares the engine's change count, the screen size and the measurer generation with those of
 * the last pass, and runs the layout only if one differs. HitTest reads the finished items, while
 * ToScreen rebuilds an object's map from the rects the pass left behind, so both rely on an
 * earlier LayOut; ScreenPointOf runs it itself.
 */
#include "Platform/Engine/UI/UiSystem.h"

#include <cstdlib>

#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Math/Vec2.h"
#include "Platform/Engine/Objects/ComponentRegistry.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/CanvasScaler.h"
#include "Platform/Engine/UI/EventSystem.h"
#include "Platform/Engine/UI/EventTrigger.h"
#include "Platform/Engine/UI/GraphicRaycaster.h"
#include "Platform/Engine/UI/GridLayoutGroup.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectMask.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Platform/Engine/UI/Slider.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiLayout.h"
#include "Platform/Engine/UI/VerticalLayoutGroup.h"

namespace engine {

UiSystem::UiSystem(Engine& engine) : engine_(engine) {}

void UiSystem::RegisterComponents(ComponentRegistry& registry) {
  registry.Register<Canvas>();
  registry.Register<CanvasScaler>();
  registry.Register<Image>();
  registry.Register<Text>();
  registry.Register<Button>();
  registry.Register<EventTrigger>();
  registry.Register<GridLayoutGroup>();
  registry.Register<VerticalLayoutGroup>();
  registry.Register<ScrollRect>();
  registry.Register<Slider>();
  registry.Register<EventSystem>();
  registry.Register<RectMask>();
  registry.Register<GraphicRaycaster>();
}

// The choice is made anew on each call, so a backend's measurer is picked up as soon as there is
// one. The first call always raises the generation from 1 to 2, so a width cache that starts at 0
// cannot match by chance.
TextMeasurer& UiSystem::Measurer() {
  TextMeasurer* current = measurer_.get();
  if (!current && engine_.GetBackend()) current = engine_.GetBackend()->GetTextMeasurer();
  if (!current) current = &fixedMeasurer_;
  if (current != lastMeasurer_) {
    lastMeasurer_ = current;
    ++measurerGeneration_;
  }
  return *current;
}

void UiSystem::SetTextMeasurer(std::unique_ptr<TextMeasurer> measurer) {
  measurer_ = std::move(measurer);
  // Measurers are told apart by address. Noting the new one at once matters when two are set in a
  // row: the second could get the freed address of an earlier one and pass for it.
  Measurer();
}

uint64_t UiSystem::MeasurerGeneration() {
  Measurer();
  return measurerGeneration_;
}

#ifndef NDEBUG
// Debug builds check that a still frame would be laid out the same again.
namespace {

template <class T>
void Append(std::string& key, const T& value) {
  key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Everything of an item that its drawing reads, as bytes: two keys are equal when the item
// draws the same.
std::string LookOf(const UiFrame::Item& item) {
  std::string key;
  Append(key, item.graphic);
  Append(key, item.toScreen);
  Append(key, item.rect);
  Append(key, item.clipped);
  Append(key, item.clip);
  Append(key, item.hittable);
  Append(key, item.graphic->GetColor());
  if (item.graphic->GraphicKind() == Graphic::Kind::Image) {
    // The sprite is compared by address, so a change inside the same sprite does not show in the
    // key.
    Append(key, static_cast<const Image*>(item.graphic)->GetSprite().get());
  } else {
    // Every kind other than Image is taken for a Text here, so a further kind needs its own branch
    // first.
    const auto* text = static_cast<const Text*>(item.graphic);
    Append(key, text->FontSize());
    Append(key, text->Alignment());
    key += text->Font();
    // Keeps font "ab" with text "c" apart from font "a" with text "bc".
    key += '\0';
    key += text->GetText();
  }
  return key;
}

// The first key is the screen size, so the key of item i is at i + 1.
std::vector<std::string> LooksOf(const UiFrame& frame) {
  std::vector<std::string> looks;
  looks.reserve(frame.items.size() + 1);
  std::string screen;
  Append(screen, frame.screen);
  looks.push_back(std::move(screen));
  for (const UiFrame::Item& item : frame.items) looks.push_back(LookOf(item));
  return looks;
}

}  // namespace
#endif

const UiFrame& UiSystem::LayOut() {
  const Device& device = engine_.GetDevice();
  const Vec2 screen{static_cast<float>(device.ScreenWidth()), static_cast<float>(device.ScreenHeight())};
  const uint64_t measurer = MeasurerGeneration();
  // The pass check forces the first layout, when the other values are only their defaults.
  if (frame_.pass > 0 && laidOutChanges_ == engine_.ShownChanges() && laidOutMeasurer_ == measurer &&
      frame_.screen == screen) {
#ifndef NDEBUG
    UiFrame again;
    UiLayout fresh;  // remembers nothing: lays out the whole tree
    fresh.Run(engine_, screen, again);
    const std::vector<std::string> looks = LooksOf(again);
    if (looks != looks_) {
      std::string what = "the screen";
      // Starts at 1 to skip the screen's key. If the new frame only lacks items at its end, no key
      // differs and the message keeps "the screen".
      for (size_t i = 1; i < looks.size(); ++i) {
        if (i >= looks_.size() || looks[i] != looks_[i]) {
          what = again.items[i - 1].graphic->Owner().Path();
          break;
        }
      }
      Log::Error("the frame changed with no change marked (Object::MarkChanged), first at " + what);
      std::abort();
    }
#endif
    return frame_;
  }
  // The number goes up only when a layout really ran, which is how a renderer can tell a frame it
  // has already drawn.
  const uint64_t pass = frame_.pass + 1;
  layout_.Run(engine_, screen, frame_);
  frame_.pass = pass;
  // After the pass: what it placed itself (layout groups, fitted heights) is part of it.
  laidOutChanges_ = engine_.ShownChanges();
  laidOutMeasurer_ = measurer;
#ifndef NDEBUG
  looks_ = LooksOf(frame_);
#endif
  return frame_;
}

Object* UiSystem::HitTest(Vec2 screen) const {
  // Items are in drawing order, so going backwards meets the topmost first.
  for (auto it = frame_.items.rbegin(); it != frame_.items.rend(); ++it) {
    const UiFrame::Item& item = *it;
    if (!item.hittable || !item.graphic->RaycastTarget() || !item.graphic->IsAlive()) continue;
    // The clip is in screen pixels and takes the point as it is. The rect is in layout space, so
    // the point is mapped back first, which also makes rotated objects hit on their real shape.
    if (item.clipped && !item.clip.Contains(screen)) continue;
    if (item.toScreen.IsDegenerate()) continue;
    const Vec2 local = item.toScreen.Inverse().Apply(screen);
    if (item.rect.Contains(local)) return &item.graphic->Owner();
  }
  return nullptr;
}

bool UiSystem::ToScreen(const Object& object, Affine2& out) const {
  Canvas* canvas = UiLayout::RootCanvasOf(object);
  if (!canvas) return false;
  Affine2 local;
  // Stops below the canvas object, whose own scale and rotation are already in CanvasPlacement and
  // would otherwise apply twice.
  for (const Object* o = &object; o && o != &canvas->Owner(); o = o->Parent()) local = UiLayout::LocalTransform(*o) * local;
  out = UiLayout::CanvasPlacement(canvas->Owner(), frame_.screen) *
        Affine2::Scale(canvas->ScaleFactor(), canvas->ScaleFactor()) * local;
  return true;
}

// On false, the output is left as it was.
bool UiSystem::ScreenToLocal(const Object& object, Vec2 screen, Vec2& local) const {
  Affine2 toScreen;
  if (!ToScreen(object, toScreen) || toScreen.IsDegenerate()) return false;
  local = toScreen.Inverse().Apply(screen);
  return true;
}

bool UiSystem::ScreenPointOf(const Object& object, Vec2& out) {
  if (!object.IsAlive() || !object.ActiveInHierarchy()) return false;
  LayOut();
  Affine2 toScreen;
  if (!ToScreen(object, toScreen) || toScreen.IsDegenerate()) return false;
  // A centre of (120, 60) under a plain canvas scale of 2 gives (240, 120). Nothing checks whether
  // another object covers that point or a mask clips it.
  out = toScreen.Apply(object.Rect().computed.Center());
  return true;
}

}  // namespace engine
