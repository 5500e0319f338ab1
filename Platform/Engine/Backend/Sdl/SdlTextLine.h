#pragma once

#include <vector>

#include "Platform/Engine/Backend/Sdl/SdlFontLibrary.h"
#include "Platform/Engine/Backend/Sdl/SdlHandles.h"

namespace engine {

// A line set from runs in several fonts, one after another on one baseline.
class SdlTextLine {
 public:
  // Its width in pixels; false when a run cannot be set.
  static bool Width(const std::vector<SdlFontLibrary::Run>& runs, int& width);
  // Its picture, white on clear, with `rise`: how many pixels its top lies above the top of a
  // line in `base` (the font that sets the line's height). nullptr when a run cannot be drawn.
  static SdlSurfacePtr Render(const std::vector<SdlFontLibrary::Run>& runs, TTF_Font* base, int& rise);
};

}  // namespace engine
