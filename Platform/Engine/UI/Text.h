#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/ThreadCheck.h"
#include "Platform/Engine/UI/Graphic.h"

namespace engine {

// Where a label's lines sit inside its rect.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// A UTF-8 label. Lines break only at "\n"; a line wider than the rect overflows it. The
// preferred width (the widest line, as the engine's text measurer gives it) is right as soon
// as the text, font or size changes, with no frame or layout pass in between.
class Text : public Graphic {
  ENGINE_COMPONENT(Text)
 public:
  Kind GraphicKind() const override { return Kind::Text; }

  const std::string& GetText() const { return text; }
  void SetText(std::string value) {
    RequireMainThread(GetEngine(), "Text::SetText");
    if (value == text) return;
    text = std::move(value);
    MarkChanged();
  }
  // "" is the default font.
  const std::string& Font() const { return font; }
  void SetFont(std::string name) {
    if (name == font) return;
    font = std::move(name);
    MarkChanged();
  }
  int FontSize() const { return fontSize; }
  void SetFontSize(int size) {
    if (size == fontSize) return;
    fontSize = size;
    MarkChanged();
  }
  TextAnchor Alignment() const { return alignment; }
  void SetAlignment(TextAnchor a) {
    if (a == alignment) return;
    alignment = a;
    MarkChanged();
  }

  float PreferredWidth() const;
  float PreferredHeight() const;
  // The text cut at "\n" (a "\r" before it is dropped).
  std::vector<std::string_view> Lines() const;

  static void Fields(FieldTable& t);

 private:
  struct Measured {
    std::string text;
    std::string font;
    int fontSize = -1;
    uint64_t measurer = 0;
    float width = 0;
  };

  std::string text;
  std::string font;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  mutable Measured measured_;
};

}  // namespace engine
