/*
 * Measures text at whole pixel sizes and scales the result back to the fractional size asked for,
 * remembering line widths by font, pixel size and text.
 */
#include "Platform/Engine/Backend/Sdl/SdlTextMeasurer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Platform/Engine/Backend/Sdl/SdlTextLine.h"
#include "Platform/Engine/UI/Utf8.h"

namespace engine {

namespace {

int PixelSize(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

}  // namespace

float SdlTextMeasurer::LineWidth(std::string_view font, float size, std::string_view line) {
  if (size <= 0 || line.empty()) return 0;
  const int px = PixelSize(size);
  std::string key;
  key.reserve(font.size() + line.size() + 8);
  key.append(font).append(1, '\x1f').append(std::to_string(px)).append(1, '\x1f').append(line);
  // At size 15.6 the font is opened at 16 pixels, so a remembered width of 160 comes back as 160 *
  // 15.6 / 16 = 156.
  if (auto it = widths_.find(key); it != widths_.end()) return static_cast<float>(it->second) * size / static_cast<float>(px);
  const auto runs = fonts_.Runs(font, px, Utf8::Sanitise(line));
  int w = 0;
  // A failure is not remembered, so the line is measured again on the next call.
  if (runs.empty() || !SdlTextLine::Width(runs, w)) return 0;
  if (widths_.size() >= kMaxRememberedLines) widths_.clear();
  widths_.emplace(std::move(key), w);
  return static_cast<float>(w) * size / static_cast<float>(px);
}

float SdlTextMeasurer::LineHeight(std::string_view font, float size) {
  if (size <= 0) return 0;
  const int px = PixelSize(size);
  TTF_Font* f = fonts_.Get(font, px);
  if (!f) return 0;
  return static_cast<float>(TTF_FontLineSkip(f)) * size / static_cast<float>(px);
}

}  // namespace engine
