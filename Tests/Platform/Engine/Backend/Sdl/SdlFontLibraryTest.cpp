#include "Platform/Engine/Backend/Sdl/SdlFontLibrary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "Platform/Engine/Backend/Sdl/SdlTextMeasurer.h"
#include "Platform/Engine/LogCapture.h"
#include "Tests/Support/ScopedEnv.h"
#include "Tests/Support/TempDir.h"

namespace sdl_font_library_test {

using testing_support::ScopedEnv;

using engine::LogCapture;
using engine::LogLevel;
using engine::SdlFontLibrary;

const std::filesystem::path kGothic = "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf";

// fontconfig reading a configuration of our own (FONTCONFIG_FILE) that knows only the fonts
// in `fonts`; with no folder it knows none at all.
class FontconfigOf {
 public:
  explicit FontconfigOf(std::optional<std::filesystem::path> fonts = std::nullopt)
      : file_(dir_.Path() / "fonts.conf"), env_("FONTCONFIG_FILE", file_.string()) {
    std::ofstream out(file_);
    out << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n";
    if (fonts) out << "  <dir>" << fonts->string() << "</dir>\n  <cachedir>" << (dir_.Path() / "cache").string() << "</cachedir>\n";
    out << "</fontconfig>\n";
  }

 private:
  testing_support::TempDir dir_;
  std::filesystem::path file_;
  ScopedEnv env_;
};

// SDL_ttf up for the fonts to open.
class SdlFontLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
  void TearDown() override { TTF_Quit(); }
};

// A folder holding the gothic under a name of its own: found there, it was found through
// fontconfig, by its family or by the language it covers.
TEST_F(SdlFontLibraryTest, TheGothicIsFoundThroughFontconfigByFamilyOrByLanguage) {
  ASSERT_TRUE(std::filesystem::is_regular_file(kGothic)) << "scripts/deps installs fonts-ipaexfont-gothic";
  testing_support::TempDir fonts;
  std::filesystem::create_symlink(kGothic, fonts.Path() / "our-gothic.ttf");
  FontconfigOf fontconfig(fonts.Path());
  const SdlFontLibrary::Search byFamily{{"IPAexGothic"}, "", {}, ""};
  const SdlFontLibrary::Search byLanguage{{"No Such Gothic"}, "ja", {}, ""};
  for (const auto& search : {byFamily, byLanguage}) {
    LogCapture log;
    SdlFontLibrary library(search, {});
    const auto face = library.Face("");
    ASSERT_TRUE(face) << search.language;
    EXPECT_EQ(face->file, fonts.Path() / "our-gothic.ttf");
    // The gothic's kana are one em wide.
    EXPECT_NEAR(engine::SdlTextMeasurer(library).LineWidth("", 40, "おじさん"), 160, 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
  }
}

TEST_F(SdlFontLibraryTest, WithNoFontAnywhereOneLineNamesWhatWasLookedFor) {
  FontconfigOf empty;
  SdlFontLibrary::Search gothic = SdlFontLibrary::JapaneseGothic();
  gothic.files = {"/nonexistent/ipaexg.ttf", "/nonexistent/ipag.ttf"};
  LogCapture log;
  SdlFontLibrary library(gothic);
  engine::SdlTextMeasurer measurer(library);
  EXPECT_FALSE(library.Face(""));
  EXPECT_FALSE(measurer.HasFont(""));
  EXPECT_EQ(measurer.LineWidth("", 40, "おじさん"), 0);
  EXPECT_EQ(library.Get("", 40), nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
  EXPECT_EQ(log.Lines()[0].text,
            "no default font: fontconfig has none of IPAexGothic, IPAGothic, Noto Sans CJK JP, VL Gothic, TakaoGothic "
            "nor a font for \"ja\", and none of /nonexistent/ipaexg.ttf, /nonexistent/ipag.ttf is there (scripts/deps "
            "installs fonts-ipaexfont-gothic); text is not drawn");
}

// Where fontconfig knows no font, the files Debian installs the fonts to still serve.
TEST_F(SdlFontLibraryTest, TheInstalledFilesServeWhenFontconfigHasNone) {
  ASSERT_TRUE(std::filesystem::is_regular_file(kGothic)) << "scripts/deps installs fonts-ipaexfont-gothic";
  FontconfigOf empty;
  LogCapture log;
  SdlFontLibrary library;
  const auto face = library.Face("");
  ASSERT_TRUE(face);
  EXPECT_EQ(face->file, kGothic);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "scripts/deps installs fonts-dejavu-core";
}

// Without a Latin font, one warning, and Latin lines are set in the gothic as a whole.
TEST_F(SdlFontLibraryTest, WithoutALatinFontLatinLinesAreSetInTheGothic) {
  FontconfigOf empty;
  LogCapture log;
  SdlFontLibrary library(SdlFontLibrary::JapaneseGothic(), {{"No Such Sans"}, "", {"/nonexistent/sans.ttf"}, "fonts-x"});
  TTF_Font* gothic = library.Get("", 30);
  ASSERT_NE(gothic, nullptr);
  const auto runs = library.Runs("", 30, "Moment mal …");
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].font, gothic);
  int w = 0, h = 0;
  ASSERT_EQ(TTF_SizeUTF8(gothic, "Moment mal …", &w, &h), 0);
  EXPECT_EQ(engine::SdlTextMeasurer(library).LineWidth("", 30, "Moment mal …"), static_cast<float>(w));
  EXPECT_EQ(log.Count("no Latin font: fontconfig has no No Such Sans, and /nonexistent/sans.ttf is not there "
                      "(scripts/deps installs fonts-x); English and German are drawn in the Japanese font"),
            1);
  EXPECT_EQ(log.Lines().size(), 1u);
}

// A line with any Japanese in it keeps the gothic throughout; a line without takes the Latin
// font, and the gothic only for a sign the Latin font does not have.
TEST_F(SdlFontLibraryTest, RunsTakeTheLatinFontOnlyInLinesWithoutJapanese) {
  SdlFontLibrary library;
  TTF_Font* gothic = library.Get("", 30);
  ASSERT_NE(gothic, nullptr);
  struct Case {
    const char* line;
    std::vector<std::pair<const char*, bool>> runs;  // text, in the gothic
  };
  const Case cases[] = {
      {"おじさんが集まってきた…", {{"おじさんが集まってきた…", true}}},
      {"怒らせた回数：12回", {{"怒らせた回数：12回", true}}},
      {"Die Onkel sind versammelt …", {{"Die Onkel sind versammelt …", false}}},
      {"Keys, wallet, phone... glasses?", {{"Keys, wallet, phone... glasses?", false}}},
      {"Größe ㋿ Jürgen", {{"Größe ㋿ Jürgen", true}}},  // an East Asian sign: Japanese
      {"Bogen \u2312 oben", {{"Bogen ", false}, {"\u2312", true}, {" oben", false}}},  // an arc: not in DejaVu
  };
  for (const Case& c : cases) {
    const auto runs = library.Runs("", 30, c.line);
    ASSERT_EQ(runs.size(), c.runs.size()) << c.line;
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].first) << c.line;
      EXPECT_EQ(runs[i].font == gothic, c.runs[i].second) << c.line << " run " << i;
    }
  }
}

}  // namespace sdl_font_library_test
