/*
 * Derives one scale from a label's box and text widths and writes it to all three axes.
 */
#include "Application/Scripts/System/UI/TextFit.h"

#include <cmath>
#include <limits>

#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/UI/Text.h"

// With bounds 0 and 1, a box of 150 over a text of 200 gives 0.75; a box of 300 gives 1.5, held to
// 1.
float TextFit::Scale(float width, float preferredWidth, float scaleMin, float scaleMax) {
  float r;
  if (preferredWidth != 0.0f) {
    r = width / preferredWidth;
  } else if (width > 0.0f) {
    r = std::numeric_limits<float>::infinity();
  } else if (width < 0.0f) {
    r = -std::numeric_limits<float>::infinity();
  } else {
    r = std::numeric_limits<float>::quiet_NaN();
  }
  // NaN fails both comparisons below, so without this test it would be returned as the scale.
  if (std::isnan(r)) return scaleMax;
  if (r < scaleMin) return scaleMin;
  if (r > scaleMax) return scaleMax;
  return r;
}

void TextFit::Apply(engine::Text& label, float scaleMin, float scaleMax) {
  const float s = Scale(label.Owner().Rect().sizeDelta.x, label.PreferredWidth(), scaleMin, scaleMax);
  label.Owner().SetLocalScale({s, s, s});
}
