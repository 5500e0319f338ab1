#pragma once

#include <string_view>

namespace engine {

// How wide a line of text is. Sizes and results are in the label's own units (canvas units for
// a label at scale 1). The real game measures with the font's metrics; tests use a fixed
// advance. A font the measurer cannot find measures as 0 and is reported once.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // One line of UTF-8 text without line breaks; "" as the font is the default font.
  virtual float LineWidth(std::string_view font, float size, std::string_view line) = 0;
  // Distance between the baselines of two lines.
  virtual float LineHeight(std::string_view font, float size) = 0;
  // False when the font cannot be found: its labels draw nothing.
  virtual bool HasFont(std::string_view font) = 0;
};

}  // namespace engine
