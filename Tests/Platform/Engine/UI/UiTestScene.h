/*
 * Builders for small UI trees, used by tests that would otherwise repeat the setup. A test makes a
 * canvas, hangs boxes under it and adds an event system if it sends pointer input. The returned
 * objects belong to the engine passed in, and tests go on to adjust their rects.
 */
#pragma once

#include <string>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/CanvasScaler.h"
#include "Platform/Engine/UI/EventSystem.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/UiSystem.h"

namespace ui_test {

// UI trees built in code for the engine's UI tests.
inline engine::Object* MakeCanvas(engine::Engine& e, const std::string& name = "Canvas", float match = 0,
                                  engine::Vec2 reference = {640, 1136}) {
  engine::Object* o = e.CreateObject(name);
  o->AddComponent<engine::Canvas>();
  auto* scaler = o->AddComponent<engine::CanvasScaler>();
  // The reference resolution and the match only matter in this mode. With the defaults a 640 x
  // 1136 screen has scale 1, so canvas units equal pixels.
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(reference);
  scaler->SetMatchWidthOrHeight(match);
  return o;
}

// A centred, unstretched rect at an anchored position.
inline engine::Object* MakeBox(engine::Engine& e, engine::Object* parent, const std::string& name, engine::Vec2 position,
                               engine::Vec2 size, bool image = true) {
  engine::Object* o = e.CreateObject(name, parent);
  o->Rect().sizeDelta = size;
  o->SetAnchoredPosition(position);
  // Containers pass false, so that they have no graphic of their own.
  if (image) o->AddComponent<engine::Image>();
  return o;
}

inline engine::Object* MakeEventSystem(engine::Engine& e) {
  engine::Object* o = e.CreateObject("EventSystem");
  o->AddComponent<engine::EventSystem>();
  return o;
}

}  // namespace ui_test
