#pragma once

namespace engine {
class Text;
}

// The one rule for fitting a label's text to its box: the uniform scale is the box's set
// width over the text's preferred width, held to [scaleMin, scaleMax]. With the bounds every
// holder uses (0 and 1) labels only ever shrink.
class TextFit {
 public:
  static constexpr float DefaultScaleMin = 0.0f;
  static constexpr float DefaultScaleMax = 1.0f;

  // An empty text (preferred width 0) gives scaleMax on a box of width 0 or more, scaleMin
  // on a negative one.
  static float Scale(float width, float preferredWidth, float scaleMin = DefaultScaleMin,
                     float scaleMax = DefaultScaleMax);
  // Scales the label uniformly by the rule: its rect's set width (sizeDelta.x, as it stands
  // for stretched labels too) over the preferred width of its current text. The rect, font
  // size and text stay as they are.
  static void Apply(engine::Text& label, float scaleMin = DefaultScaleMin, float scaleMax = DefaultScaleMax);
};
