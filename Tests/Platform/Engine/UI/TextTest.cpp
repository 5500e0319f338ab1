/*
 * Checks the preferred size of a text against a measurer with fixed glyph widths, so the expected
 * numbers can be worked out by hand. A parameterized test covers scripts, line breaks and odd
 * input; a second test changes one text repeatedly and reads its width each time. The UTF-8 test
 * covers the decoder by itself, with malformed and valid strings.
 */
#include "Platform/Engine/UI/Text.h"

#include <gtest/gtest.h>

#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/UI/Utf8.h"
#include "Tests/Support/TestEngine.h"

namespace {

using engine::Text;
using testing_support::TestEngine;

// Width is the sum of the widest line's characters and height is lines times 1.2 times the font
// size. "Aあ" at 10 gives 5 + 10 = 15 by 12. "abc\r\nおじさん" gives 4 x 10 = 40 by 24, so the pair
// \r\n is a single break. An empty text still has the height of one line.
struct WidthCase {
  const char* name;
  std::string text;
  int fontSize;
  float width;
  float height;
  // Makes a failing case print its name instead of the raw bytes of the struct.
  friend void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.name; }
};

class TextPreferredSize : public ::testing::TestWithParam<WidthCase> {};

// The fixed test measurer: 0.5 em for ASCII and Latin letters, 1 em for wide characters,
// lines 1.2 em apart; the widest line decides.
INSTANTIATE_TEST_SUITE_P(
    Measurer, TextPreferredSize,
    ::testing::Values(WidthCase{"Ascii", "Hello", 20, 50, 24}, WidthCase{"Japanese", "おじさん怒った", 20, 140, 24},
                      WidthCase{"MixedWidths", "Aあ", 10, 15, 12},
                      WidthCase{"German", "Größe", 20, 50, 24},
                      WidthCase{"WidestLineOfSeveral", "ab\nabcdef\nabc", 10, 30, 36},
                      WidthCase{"WideSecondLine", "abc\r\nおじさん", 10, 40, 24},
                      WidthCase{"TrailingNewlineAddsALine", "abcd\n", 10, 20, 24},
                      WidthCase{"Empty", "", 20, 0, 24},
                      WidthCase{"ZeroFontSize", "abc", 0, 0, 0},
                      WidthCase{"MalformedBytesCountAsOneCharacterEach", std::string("a\xff\xfe" "b"), 10, 20, 12}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(TextPreferredSize, IsTheWidestLine) {
  const WidthCase& c = GetParam();
  TestEngine e;
  auto* text = e->CreateObject("Label")->AddComponent<Text>();
  text->SetFontSize(c.fontSize);
  text->SetText(c.text);
  EXPECT_FLOAT_EQ(text->PreferredWidth(), c.width);
  EXPECT_FLOAT_EQ(text->PreferredHeight(), c.height);
}

TEST(Text, PreferredWidthIsRightAtOnceAfterEachChange) {
  TestEngine e;
  auto* text = e->CreateObject("Label")->AddComponent<Text>();
  text->SetFontSize(20);
  text->SetText("abcd");
  // No step runs between a change and the read, so a width kept from before would fail here: 4 x
  // 10 = 40, then 4 x 20 = 80, then 4 x 10 = 40.
  EXPECT_FLOAT_EQ(text->PreferredWidth(), 40);
  text->SetText("おじさん");
  EXPECT_FLOAT_EQ(text->PreferredWidth(), 80);
  text->SetFontSize(10);
  EXPECT_FLOAT_EQ(text->PreferredWidth(), 40);
}

TEST(Utf8, MalformedInputDecodesToReplacementsAndNeverOverruns) {
  // A truncated three-byte sequence, an overlong slash, a surrogate and a lone continuation.
  const std::string bad = std::string("\xe3\x81") + "\xc0\xaf" + "\xed\xa0\x80" + "\x80" + "ok";
  // Eight bad bytes give four replacement characters (EF BF BD), one for each malformed sequence,
  // and the "ok" after them survives.
  EXPECT_EQ(engine::Utf8::Sanitise(bad), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDok");
  EXPECT_EQ(engine::Utf8::Sanitise("おじさん Größe"), "おじさん Größe");
}

}  // namespace
