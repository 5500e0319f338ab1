/*
 * Adjusts the four layer canvases of a scene to the screen's shape and insets, skipping canvases
 * that are missing. AdjustCanvas sets the scaling and AdjustAnchor moves centred objects. Both add
 * insets to the current values, so a repeated call on the same scene adds them again.
 */
#include "Application/Scripts/System/App/AppDisplay.h"

#include "Application/Scripts/System/App/AppScene/AppScene.h"
#include "Application/Scripts/System/App/AppScreen.h"
#include "Application/Scripts/System/Extension/ObjectTreeExtensions.h"
#include "Platform/Engine/UI/CanvasScaler.h"

namespace {

constexpr AppScene::Layer kLayers[] = {AppScene::Layer::BG, AppScene::Layer::Main, AppScene::Layer::UI,
                                       AppScene::Layer::System};
// In the order of AnchorKind, whose values index this list.
constexpr const char* kAnchorNames[] = {"Top", "Center", "Bottom", "Right", "Left"};

}  // namespace

void AppDisplay::AdjustCanvas(AppScene* scene_) {
  if (!scene_) return;
  const AppScreen::CanvasInfo info = AppScreen::Canvas();
  const bool portrait = AppScreen::IsScreenPortrait();
  for (AppScene::Layer layer : kLayers) {
    engine::Object* canvas = scene_->GetCanvas(layer);
    auto* scaler = canvas ? canvas->GetComponent<engine::CanvasScaler>() : nullptr;
    if (!scaler) continue;
    if (!portrait) {
      auto reference = scaler->ReferenceResolution();
      // A reference height of 1080 with insets 40 and 20 becomes 1140.
      reference.y += info.bottom + info.top;
      scaler->SetReferenceResolution(reference);
    }
    // Screens no longer than the default keep the scaler's own match value.
    if (AppScreen::AspectDefault() < AppScreen::AspectScreen()) scaler->SetMatchWidthOrHeight(portrait ? 0.0f : 1.0f);
  }
}

void AppDisplay::AdjustAnchor(AppScene* scene_) {
  if (!scene_) return;
  const AppScreen::CanvasInfo info = AppScreen::Canvas();
  const float offset = AppScreen::IsScreenPortrait() ? info.bottom : info.bottom / 2;
  for (AppScene::Layer layer : kLayers) {
    engine::Object* canvas = scene_->GetCanvas(layer);
    if (!canvas) continue;
    for (int kind = 0; kind < 5; ++kind) {
      for (engine::Object* o : ObjectTreeExtensions::GetChildObjects(canvas, kAnchorNames[kind], true)) {
        if (static_cast<AnchorKind>(kind) != AnchorKind::Center) continue;
        auto p = o->AnchoredPosition();
        // With bottom 40 and top 60, portrait moves y by -20 and landscape, where half the bottom
        // counts, by -40.
        o->SetAnchoredPosition({p.x, p.y + offset - info.top});
      }
    }
  }
}
