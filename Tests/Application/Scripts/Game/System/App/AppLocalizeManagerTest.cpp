/*
 * Follows the language choice from the device's locale string to the text tables the game shows.
 * The pure mapping is tested without an engine; the rest attaches the manager to an engine with a
 * chosen device language and content folder. Attaching picks the language and loads both tables,
 * strings and serif, and ChangeLanguage later swaps them as a pair. The failure tests cover a
 * language that has no tables and content in which the files are absent.
 */
#include "Application/Scripts/Game/System/App/AppLocalizeManager.h"

#include <gtest/gtest.h>

#include "Application/Scripts/Game/System/App/AppResourceManager.h"
#include "Platform/Engine/LogCapture.h"
#include "Tests/Support/TestEngine.h"

namespace {

using engine::SystemLanguage;
using Language = AppConst::Language;

// Two steps are checked per row: locale text to device language, then device language to game
// language. Both are static, so no manager is needed.
TEST(AppLocalizeManagerTest, DeviceLanguageMapsToTheGameLanguage) {
  struct Case {
    const char* locale;
    SystemLanguage device;
    Language game;
  };
  // Plain "zh" falls to Japanese, but as soon as a script or region is given the result is
  // English: "zh_TW" parses to ChineseTraditional, which maps to English. Hyphen and underscore
  // both work as separators, and unknown or empty locales end in English.
  const Case cases[] = {
      {"ja_JP.UTF-8", SystemLanguage::Japanese, Language::Japanese},
      {"de-AT", SystemLanguage::German, Language::German},
      {"zh", SystemLanguage::Chinese, Language::Japanese},
      {"zh-Hans", SystemLanguage::ChineseSimplified, Language::English},
      {"zh_CN", SystemLanguage::ChineseSimplified, Language::English},
      {"zh-Hant", SystemLanguage::ChineseTraditional, Language::English},
      {"zh_TW", SystemLanguage::ChineseTraditional, Language::English},
      {"en_GB", SystemLanguage::English, Language::English},
      {"fr_FR", SystemLanguage::French, Language::English},
      {"ko_KR", SystemLanguage::Korean, Language::English},
      {"C", SystemLanguage::Unknown, Language::English},
      {"", SystemLanguage::Unknown, Language::English},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::ParseSystemLanguage(c.locale), c.device) << c.locale;
    EXPECT_EQ(AppLocalizeManager::GetSystemLanguage(c.device), c.game) << c.locale;
  }
}

// Holds no engine of its own, because language and content differ from test to test and must be
// fixed before the manager is attached.
class AppLocalizeManagerOnContent : public ::testing::Test {
 protected:
  static testing_support::TestEngine::Options Options(SystemLanguage language, const char* content) {
    testing_support::TestEngine::Options o;
    o.language = language;
    o.content = testing_support::RepoPath(content);
    return o;
  }

  AppLocalizeManager& Attach(testing_support::TestEngine& e) {
    engine::Object* statics = e->CreateObject("Statics");
    statics->AddComponent<AppResourceManager>();
    statics->AddComponent<AppLocalizeManager>();
    return *AppLocalizeManager::Instance();
  }

  static constexpr const char* kContent = "Tests/Application/Scripts/Game/System/App/Localize/Content";
};

TEST_F(AppLocalizeManagerOnContent, AttachingLoadsTheDeviceLanguagesTables) {
  struct Case {
    SystemLanguage device;
    Language language;
    const char* suffix;
  };
  const Case cases[] = {
      {SystemLanguage::German, Language::German, "de"},
      {SystemLanguage::Chinese, Language::Japanese, "ja"},
      {SystemLanguage::ChineseTraditional, Language::English, "en"},
      {SystemLanguage::Korean, Language::English, "en"},
      {SystemLanguage::Unknown, Language::English, "en"},
  };
  for (const auto& c : cases) {
    // A fresh engine for each row, since the language is taken from the device on attaching. It is
    // destroyed at the end of the iteration, before the next row builds its own.
    testing_support::TestEngine e(Options(c.device, kContent));
    AppLocalizeManager& localize = Attach(e);
    const std::string suffix = c.suffix;
    SCOPED_TRACE(suffix);
    EXPECT_EQ(localize.CurrentLanguage(), c.language);
    EXPECT_EQ(localize.StringDataList()->common.back, "back-" + suffix);
    EXPECT_EQ(localize.StringDataList()->title.grids.size(), 4u);
    // The table keeps the placeholder; filling in the count is left to whoever shows the text.
    EXPECT_EQ(localize.StringDataList()->setting.angryCount, "count {0} " + suffix);
    EXPECT_EQ(localize.StringDataList()->howToPlay.label4, "four-" + suffix);
    EXPECT_EQ(localize.SerifDataList()->serif, (std::vector<std::string>{"one-" + suffix, "two-" + suffix}));
  }
}

TEST_F(AppLocalizeManagerOnContent, ChangeLanguageSwapsTheTablesTextsAlreadyReadStay) {
  testing_support::TestEngine e(Options(SystemLanguage::Japanese, kContent));
  AppLocalizeManager& localize = Attach(e);
  const std::string shown = localize.StringDataList()->title.start;
  // Taken before the switch to show that the old table stays readable and unchanged:
  // ChangeLanguage points the manager at another table instead of overwriting this one.
  auto japanese = localize.StringDataList();

  localize.ChangeLanguage(Language::English);

  EXPECT_EQ(localize.CurrentLanguage(), Language::English);
  EXPECT_EQ(localize.StringDataList()->title.start, "start-en");
  EXPECT_EQ(shown, "start-ja");
  EXPECT_EQ(japanese->title.start, "start-ja");
  // The store's own asset, not a copy.
  EXPECT_EQ(localize.SerifDataList(),
            AppResourceManager::LoadAsset<Game::System::Data::SerifDataList>("String/SerifData_en"));
}

TEST_F(AppLocalizeManagerOnContent, ALanguageWithoutTablesChangesNothing) {
  testing_support::TestEngine e(Options(SystemLanguage::German, kContent));
  AppLocalizeManager& localize = Attach(e);
  // Kept to compare identity afterwards: the manager must still hold the very same tables, not
  // reloaded or empty ones.
  auto strings = localize.StringDataList();
  auto serif = localize.SerifDataList();
  // Started after attaching, so the single warning counted below comes from ChangeLanguage.
  engine::LogCapture log;

  localize.ChangeLanguage(Language::Chinese);

  EXPECT_EQ(localize.CurrentLanguage(), Language::German);
  EXPECT_EQ(localize.StringDataList(), strings);
  EXPECT_EQ(localize.SerifDataList(), serif);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(AppLocalizeManagerOnContent, MissingTablesReadAsEmptyOnes) {
  // This folder lies above the one with the tables, so the table paths lead nowhere.
  testing_support::TestEngine e(Options(SystemLanguage::German, "Tests/Application/Scripts/Game/System/App"));
  // Has to start before attaching, because that is when the loads fail.
  engine::LogCapture log;
  AppLocalizeManager& localize = Attach(e);

  EXPECT_EQ(localize.CurrentLanguage(), Language::German);
  // Callers can read the tables without a null check: a failed load leaves an empty table in
  // place, and the language is still the device's.
  ASSERT_NE(localize.StringDataList(), nullptr);
  ASSERT_NE(localize.SerifDataList(), nullptr);
  EXPECT_EQ(localize.StringDataList()->common.back, "");
  EXPECT_TRUE(localize.SerifDataList()->serif.empty());
  // One for the string table and one for the serif table.
  EXPECT_EQ(log.Count("missing asset"), 2);
}

}  // namespace
