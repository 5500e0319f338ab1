/*
 * Checks how numbered placeholders are filled, first on plain strings and then through a label
 * that takes its format from its own text component.
 */
#include "Application/Scripts/System/UI/UITextFormat.h"

#include <gtest/gtest.h>

#include "Platform/Engine/Objects/Object.h"
#include "Tests/Support/TestEngine.h"

namespace {

// A placeholder may repeat or come out of order. One whose number has no value, and braces without
// a number, stay in the text as they are.
TEST(UITextFormatTest, FormatFillsNumberedPlaceholders) {
  struct Case {
    std::string_view format;
    std::vector<std::string> values;
    std::string_view expected;
  };
  const Case cases[] = {
      {"{0} / {1}", {"3", "10"}, "3 / 10"},
      {"{1}{0}{1}", {"a", "b"}, "bab"},
      {"{2} stays", {"a"}, "{2} stays"},
      {"{x} {} {", {"a"}, "{x} {} {"},
      {"怒った回数: {0}回", {"57"}, "怒った回数: 57回"},
      {"no places", {"a"}, "no places"},
  };
  for (const auto& c : cases) EXPECT_EQ(UITextFormat::Format(c.format, c.values), c.expected) << c.format;
}

// The first Set keeps "{0} 回" as the format, so text written to the label later is overwritten and
// not taken as a new one. The surplus value 3 is ignored.
TEST(UITextFormatTest, TheAuthoredTextIsCapturedOnceAsTheFormat) {
  testing_support::TestEngine e;
  UITextFormat label;
  label.text = e->CreateObject("Count")->AddComponent<engine::Text>();
  label.text->SetText("{0} 回");

  label.Set();
  EXPECT_EQ(label.text->GetText(), "{0} 回");
  label.text->SetText("shown now");
  label.Set(12);
  EXPECT_EQ(label.text->GetText(), "12 回");
  label.Set(std::string("x"), 3);
  EXPECT_EQ(label.text->GetText(), "x 回");
}

}  // namespace
