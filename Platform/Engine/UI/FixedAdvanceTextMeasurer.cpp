/*
 * Measures text from character classes alone, ignoring the font name, so results are the same on
 * every machine.
 */
#include "Platform/Engine/UI/FixedAdvanceTextMeasurer.h"

#include "Platform/Engine/UI/Utf8.h"

namespace engine {

float FixedAdvanceTextMeasurer::LineWidth(std::string_view, float size, std::string_view line) {
  float ems = 0;
  // Next moves the position forward itself, so the loop has no step.
  for (size_t at = 0; at < line.size();) {
    const char32_t cp = Utf8::Next(line, at);
    if (cp < 0x20 || cp == 0x7F) continue;
    ems += Utf8::IsWide(cp) ? kWideAdvance : kNarrowAdvance;
  }
  // One narrow and one wide character at size 20 make 1.5 ems, so 30.
  return ems * size;
}

float FixedAdvanceTextMeasurer::LineHeight(std::string_view, float size) { return kLineHeight * size; }

}  // namespace engine
