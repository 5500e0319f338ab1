/*
 * Splits a label's text into lines and measures them with whichever text measurer the engine
 * currently uses. The width is cached and checked on reading against everything it depends on, so
 * the setters never have to clear it.
 */
#include "Platform/Engine/UI/Text.h"

#include <algorithm>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Fields/FieldTraits.h"
#include "Platform/Engine/UI/TextMeasurer.h"
#include "Platform/Engine/UI/UiSystem.h"

namespace engine {

// The views point into the label's own string, so they must not outlive a change of it. "a\r\n\nb"
// gives "a", "" and "b"; an empty text still gives one empty line.
std::vector<std::string_view> Text::Lines() const {
  std::vector<std::string_view> lines;
  std::string_view rest = text;
  while (true) {
    const size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return lines;
}

float Text::PreferredWidth() const {
  UiSystem& ui = GetEngine().UI();
  // The generation is part of the key because another measurer can give other widths for the same
  // text.
  if (measured_.text != text || measured_.font != font || measured_.fontSize != fontSize ||
      measured_.measurer != ui.MeasurerGeneration()) {
    TextMeasurer& measurer = ui.Measurer();
    float widest = 0;
    if (fontSize > 0 && measurer.HasFont(font)) {
      for (std::string_view line : Lines()) {
        widest = std::max(widest, measurer.LineWidth(font, static_cast<float>(fontSize), line));
      }
    }
    measured_ = {text, font, fontSize, ui.MeasurerGeneration(), widest};
  }
  return measured_.width;
}

// Not cached: blank lines count, so even an empty text is one line high.
float Text::PreferredHeight() const {
  if (fontSize <= 0) return 0;
  TextMeasurer& measurer = GetEngine().UI().Measurer();
  if (!measurer.HasFont(font)) return 0;
  return measurer.LineHeight(font, static_cast<float>(fontSize)) * static_cast<float>(Lines().size());
}

void Text::Fields(FieldTable& t) {
  Graphic::Fields(t);
  t.Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment);
}

}  // namespace engine
