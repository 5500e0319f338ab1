#pragma once

#include <string>
#include <unordered_map>

#include "Platform/Engine/Backend/Sdl/SdlFontLibrary.h"
#include "Platform/Engine/UI/TextMeasurer.h"

namespace engine {

// Text metrics from the fonts the SDL backend draws with, so that a label's preferred width is
// the width it is drawn at.
class SdlTextMeasurer : public TextMeasurer {
 public:
  // Lines remembered before the memory of widths starts again.
  static constexpr size_t kMaxRememberedLines = 4096;

  explicit SdlTextMeasurer(SdlFontLibrary& fonts) : fonts_(fonts) {}

  float LineWidth(std::string_view font, float size, std::string_view line) override;
  float LineHeight(std::string_view font, float size) override;
  bool HasFont(std::string_view font) override { return fonts_.Face(font).has_value(); }

 private:
  SdlFontLibrary& fonts_;
  // Pixel widths by font, pixel size and line: the renderer places every line of every label
  // each frame, and shaping it again costs more than drawing it.
  std::unordered_map<std::string, int> widths_;
};

}  // namespace engine
