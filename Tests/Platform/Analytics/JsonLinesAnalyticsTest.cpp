/*
 * Checks the analytics sink that appends each event as a JSON line to a file: its format,
 * permissions, write failures and size limit. The tests log through a sink in a fresh temporary
 * folder, then read the file back from disk. No test drains the main-thread queue, so a line must
 * be in the file by the time LogEvent returns. A fixed clock makes the text and length of each
 * line predictable.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Analytics/JsonLinesAnalytics.h"
#include "Platform/Engine/LogCapture.h"
#include "Platform/Engine/MainThreadQueue.h"
#include "Tests/Support/TempDir.h"

namespace {

using analytics::AnalyticsEvent;
using analytics::JsonLinesAnalytics;
using Lines = std::vector<std::string>;
using std::chrono::milliseconds;
using std::chrono::system_clock;

// A newline at the end of the file adds no empty entry, and a file that can't be opened gives an
// empty list.
Lines ReadLines(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  Lines lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class JsonLinesAnalyticsTest : public ::testing::Test {
 protected:
  JsonLinesAnalytics::Clock FixedClock() {
    // These milliseconds since 1970 are the 2026-12-27T16:57:52.123Z expected in the lines below.
    return [] { return system_clock::time_point(milliseconds(1798390672123)); };
  }
  engine::MainThreadQueue loop;
  testing_support::TempDir dir;
};

TEST_F(JsonLinesAnalyticsTest, EachEventIsOneJsonObjectPerLineAppendedInTheDataFolder) {
  const auto file = JsonLinesAnalytics::DefaultFile(dir.Path());
  EXPECT_EQ(file, dir.Path() / "Analytics" / "events.jsonl");
  {
    JsonLinesAnalytics sink(loop, file, FixedClock());
    sink.LogEvent("game", "angry_count", 1);
    sink.LogEvent("user_progress", "entry_obasan", "デカおばさん");
  }
  // The first sink is gone by now, so this one has to open an existing file and keep its two
  // lines.
  JsonLinesAnalytics(loop, file, FixedClock()).LogEvent("user_button", "push_count", "RETRY");
  EXPECT_EQ(ReadLines(file),
            (Lines{R"({"event":"game","parameter":"angry_count","value":1,"time":"2026-12-27T16:57:52.123Z"})",
                   R"({"event":"user_progress","parameter":"entry_obasan","value":"デカおばさん","time":"2026-12-27T16:57:52.123Z"})",
                   R"({"event":"user_button","parameter":"push_count","value":"RETRY","time":"2026-12-27T16:57:52.123Z"})"}))
      << "a new run appends to what the last one wrote";
}

// What the player did is theirs alone, like the record: a new file and an older, wider one.
TEST_F(JsonLinesAnalyticsTest, TheFileIsReadableByTheUserAlone) {
  const auto file = JsonLinesAnalytics::DefaultFile(dir.Path());
  // Asks the disk anew on each call, since the test changes the permissions between checks.
  const auto mode = [&] { return std::filesystem::status(file).permissions() & std::filesystem::perms::all; };
  constexpr auto kPrivate = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
  JsonLinesAnalytics sink(loop, file, FixedClock());
  sink.LogEvent("game", "angry_count", 1);
  EXPECT_EQ(mode(), kPrivate);
  // Widened while the sink is in use: the next event must narrow the file again, and without
  // losing the first line.
  std::filesystem::permissions(file, std::filesystem::perms::all);
  sink.LogEvent("game", "angry_count", 2);
  EXPECT_EQ(mode(), kPrivate);
  EXPECT_EQ(ReadLines(file).size(), 2u);
}

TEST_F(JsonLinesAnalyticsTest, TextsThatNeedEscapingOrAreNotUtf8StillMakeOneValidLine) {
  // Each pair is the text logged and the text a JSON parser must read back. The byte 0xFF can't
  // occur in UTF-8, so it comes back as U+FFFD, the replacement character.
  const std::pair<std::string, std::string> cases[] = {
      {"quote \" and backslash \\", "quote \" and backslash \\"},
      {"two\nlines", "two\nlines"},
      {"bad \xff byte", "bad \xEF\xBF\xBD byte"},
  };
  for (const auto& [value, read] : cases) {
    const auto line = JsonLinesAnalytics::Line({"e", "p", value, system_clock::time_point()});
    // A raw newline would split one record into two lines, so it has to be escaped within the
    // text.
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    const auto json = nlohmann::json::parse(line);
    EXPECT_EQ(json["value"], read);
    EXPECT_EQ(json["time"], "1970-01-01T00:00:00.000Z");
  }
}

TEST_F(JsonLinesAnalyticsTest, AFileThatCannotBeWrittenIsLoggedOnceAndEventsAreDropped) {
  std::ofstream(dir.Path() / "blocked") << "";  // a file where the folder should be, for root too
  engine::LogCapture log;
  JsonLinesAnalytics sink(loop, dir.Path() / "blocked" / "events.jsonl");
  // Both appends fail, yet only the first may log, and neither may throw into the caller.
  sink.LogEvent("game", "angry_count", 1);
  sink.LogEvent("game", "angry_count", 2);
  EXPECT_EQ(log.Count("analytics: cannot append"), 1);
}

// Years of play keep at most two files' worth: a line that would pass the limit first moves the
// file to ".1", over the older one, and no line is ever split between the two.
TEST_F(JsonLinesAnalyticsTest, TheFileMovesAsideBeforeItPassesItsLimitSoAtMostTwoAreKept) {
  const auto file = JsonLinesAnalytics::DefaultFile(dir.Path());
  auto older = file;
  older += ".1";
  // One more byte for the newline that ends each line in the file. The clock is fixed and the
  // values 1 and 2 are one digit each, so every line here has this length and the limit holds
  // exactly three.
  const size_t line = JsonLinesAnalytics::Line({"game", "angry_count", 1, FixedClock()()}).size() + 1;
  JsonLinesAnalytics sink(loop, file, FixedClock(), 3 * line);
  for (int i = 0; i < 3; ++i) sink.LogEvent("game", "angry_count", 1);
  EXPECT_EQ(ReadLines(file).size(), 3u) << "exactly at the limit";
  EXPECT_FALSE(std::filesystem::exists(older));
  sink.LogEvent("game", "angry_count", 1);
  EXPECT_EQ(ReadLines(older).size(), 3u);
  EXPECT_EQ(ReadLines(file).size(), 1u);
  // The file holds one line. Two more fill it, the third moves it aside, two more fill it again
  // and the sixth moves it once more. That leaves three lines in the older file, replaced rather
  // than added to, and one in the current file.
  for (int i = 0; i < 6; ++i) sink.LogEvent("game", "angry_count", 2);
  EXPECT_EQ(ReadLines(older).size(), 3u);
  EXPECT_EQ(ReadLines(file).size(), 1u);
  EXPECT_NE(ReadLines(file)[0].find("\"value\":2"), std::string::npos) << "the newest line is in the file";
  EXPECT_LE(std::filesystem::file_size(file) + std::filesystem::file_size(older), 2 * 3 * line);
  EXPECT_EQ(std::filesystem::status(older).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace
