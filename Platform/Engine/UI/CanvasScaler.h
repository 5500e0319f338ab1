#pragma once

#include "Platform/Engine/Math/Vec2.h"
#include "Platform/Engine/Objects/Component.h"

namespace engine {

class FieldTable;

// Sets how many screen pixels one unit of its canvas takes. With ScaleWithScreenSize the
// canvas is authored at the reference resolution and scaled to match the screen's width (0),
// its height (1) or a blend between, taken in log space so that 0.5 is the geometric mean.
class CanvasScaler : public Component {
  ENGINE_COMPONENT(CanvasScaler)
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode UiScaleMode() const { return uiScaleMode; }
  void SetUiScaleMode(ScaleMode mode) { uiScaleMode = mode; MarkChanged(); }
  Vec2 ReferenceResolution() const { return referenceResolution; }
  void SetReferenceResolution(Vec2 r) { referenceResolution = r; MarkChanged(); }
  float MatchWidthOrHeight() const { return matchWidthOrHeight; }
  void SetMatchWidthOrHeight(float match) { matchWidthOrHeight = match; MarkChanged(); }
  float ConstantScaleFactor() const { return scaleFactor; }
  void SetConstantScaleFactor(float s) { scaleFactor = s; MarkChanged(); }

  // Screen pixels per canvas unit on a screen of this size.
  float ScaleFor(Vec2 screen) const;

  static void Fields(FieldTable& t);

 private:
  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  Vec2 referenceResolution{800, 600};
  float matchWidthOrHeight = 0;
  float scaleFactor = 1;
};

}  // namespace engine
