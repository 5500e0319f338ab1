/*
 * Pins the constants that other parts of the game look up: sprite path building, the per-language
 * table paths, the grid sizes and the button names. These are pure lookups, so no engine is
 * started and the tests share no state.
 */
#include "Application/Scripts/Game/System/App/AppConst/AppConst.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Sprite = AppConst::Path::SpritePath;

TEST(AppConstTest, SpritePathsFillIdAndFileName) {
  struct Case {
    // Owns the built path, while expected can be a view because it points at literals.
    std::string actual;
    std::string_view expected;
  };
  // The last row pairs the largest 32-bit id with a file name that looks like a placeholder: "{0}"
  // must come out as it went in, not be replaced by 2147483647. Negative ids and empty names also
  // pass through unchanged.
  const Case cases[] = {
      {Sprite::Ojisan(12, "a_01"), "Sprite/Ojisan/12/a_01"},
      {Sprite::Obasan(3, "b"), "Sprite/Obasan/3/b"},
      {Sprite::Ojisan(-7, "x"), "Sprite/Ojisan/-7/x"},
      {Sprite::Ojisan(0, ""), "Sprite/Ojisan/0/"},
      {Sprite::Obasan(2147483647, "{0}"), "Sprite/Obasan/2147483647/{0}"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(AppConstTest, LanguageTableHasJapaneseEnglishAndGermanOnly) {
  const auto& de = AppConst::LanguageInfo::Get(AppConst::Language::German);
  EXPECT_EQ(de.language, AppConst::Language::German);
  EXPECT_EQ(de.stringDataPath, "String/StringData_de");
  EXPECT_EQ(de.serifDataPath, "String/SerifData_de");
  const auto& en = AppConst::LanguageInfo::Get(AppConst::Language::English);
  EXPECT_EQ(en.stringDataPath, "String/StringData_en");
  EXPECT_EQ(en.serifDataPath, "String/SerifData_en");
  EXPECT_EQ(AppConst::LanguageInfo::Get(AppConst::Language::Japanese).serifDataPath, "String/SerifData_ja");

  // A language without an entry has two outcomes: Find returns null for callers that can cope, and
  // Get throws.
  EXPECT_EQ(AppConst::LanguageInfo::Find(AppConst::Language::Chinese), nullptr);
  EXPECT_THROW(AppConst::LanguageInfo::Get(AppConst::Language::Chinese), std::out_of_range);
}

TEST(AppConstTest, DefaultGridSizeIsTheEntryTheDefaultRowSelects) {
  // Index 1 of {3, 4, 5, 6} is 4, so reordering the sizes also moves the default.
  EXPECT_EQ(AppConst::GridSizes[1], AppConst::Int::DefaultGridSize);
  EXPECT_EQ(AppConst::GridSizes, (std::array<int32_t, 4>{3, 4, 5, 6}));
}

TEST(AppConstTest, UserButtonNamesAreTheAnalyticsValues) {
  EXPECT_EQ(AppConst::ToString(AppConst::UserButton::HOW_TO), "HOW_TO");
  EXPECT_EQ(AppConst::ToString(AppConst::UserButton::APP_INFO), "APP_INFO");
  EXPECT_EQ(AppConst::ToString(AppConst::UserButton::START), "START");
  // A value without a name gives an empty string instead of failing.
  EXPECT_EQ(AppConst::ToString(static_cast<AppConst::UserButton>(6)), "");
}

}  // namespace
