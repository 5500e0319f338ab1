/*
 * Checks that a share is stored exactly as given, in order, and that each one writes a single log
 * line.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/LogCapture.h"
#include "Platform/Share/ShareSheet.h"

namespace {

using share::ShareSheet;

TEST(ShareSheetTest, EachShareIsKeptAndLoggedOnOneLine) {
  engine::LogCapture log;
  ShareSheet sheet;
  sheet.Share("#Tallywick #アプリ #ゲーム https://example.org/app ", "", "/data/SocialShare/screenshot.png");
  sheet.Share("two\nlines", "https://example.org", "");
  EXPECT_EQ(sheet.Shared(),
            (std::vector<ShareSheet::Item>{
                {"#Tallywick #アプリ #ゲーム https://example.org/app ", "", "/data/SocialShare/screenshot.png"},
                {"two\nlines", "https://example.org", ""}}));
  const auto lines = log.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text,
            R"(share: text "#Tallywick #アプリ #ゲーム https://example.org/app ", link "", image "/data/SocialShare/screenshot.png")");
  // The raw string holds a backslash and an n, two characters: the log escapes the line break that
  // the stored item keeps, so one share stays one line.
  EXPECT_EQ(lines[1].text, R"(share: text "two\nlines", link "https://example.org", image "")");
}

}  // namespace
