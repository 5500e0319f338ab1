/*
 * Checks the command line parser from both sides: which switches it reads and into which fields,
 * and which input it refuses with what message. The tests go through the local Parse helper, which
 * builds the argument array the real parser expects. Refusals are a table of arguments and exact
 * messages, run by one parameterised test.
 */
#include "App/AppOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The parser takes argc and argv as main does, so a program name goes in front of the arguments.
// The vector is taken by value, which lets the insert leave the caller's list alone.
bool Parse(std::vector<const char*> args, AppOptions& out, std::string& error) {
  args.insert(args.begin(), "tallywick");
  return AppOptions::Parse(static_cast<int>(args.size()), args.data(), out, error);
}

TEST(AppOptions, ReadsEverySwitch) {
  AppOptions o;
  std::string error;
  ASSERT_TRUE(Parse({"--offscreen", "--script", "s.txt", "--shots", "out", "--data-dir", "d", "--lang", "de", "--frames", "120",
                     "--seed", "77", "--ads-fail"},
                    o, error))
      << error;
  EXPECT_TRUE(o.offscreen);
  EXPECT_TRUE(o.adsFail);
  EXPECT_EQ(*o.script, "s.txt");
  EXPECT_EQ(*o.shots, "out");
  EXPECT_EQ(*o.dataDir, "d");
  EXPECT_EQ(*o.language, engine::SystemLanguage::German);
  EXPECT_EQ(o.frames, 120u);
  EXPECT_EQ(*o.seed, 77u);
}

TEST(AppOptions, AValueMayFollowAnEqualsSign) {
  AppOptions o;
  std::string error;
  ASSERT_TRUE(Parse({"--lang=de", "--frames=5", "--shots=a=b", "--data-dir", "d"}, o, error)) << error;
  EXPECT_EQ(*o.language, engine::SystemLanguage::German);
  EXPECT_EQ(o.frames, 5u);
  // Only the first equals sign separates: --shots=a=b gives the value a=b. The --data-dir after it
  // shows that both ways of writing a value mix in one line.
  EXPECT_EQ(*o.shots, "a=b");
  EXPECT_EQ(*o.dataDir, "d");
}

TEST(AppOptions, TheHelpNamesTheEnvironmentVariables) {
  const std::string usage = AppOptions::Usage();
  for (const char* name : {"TALLYWICK_SAVE_PASSWORD", "TALLYWICK_AD_UNITS"}) {
    EXPECT_NE(usage.find(name), std::string::npos) << name;
  }
}

TEST(AppOptions, ReadsTheVersionAndContentSwitchesAndTheHelpTellsTheVersion) {
  AppOptions o;
  std::string error;
  ASSERT_TRUE(Parse({"--version", "--content=/opt/tw/share/tallywick"}, o, error)) << error;
  EXPECT_TRUE(o.version);
  EXPECT_EQ(*o.content, "/opt/tw/share/tallywick");
  // TW_VERSION is a macro set outside this file; the help must begin with this same line.
  EXPECT_EQ(AppOptions::Version(), std::string("tallywick ") + TW_VERSION);
  const std::string usage = AppOptions::Usage();
  EXPECT_TRUE(usage.starts_with(AppOptions::Version() + "\n")) << usage;
  for (const char* name : {"--version", "--content DIR", "TALLYWICK_CONTENT"}) {
    EXPECT_NE(usage.find(name), std::string::npos) << name;
  }
}

struct BadCase {
  std::vector<const char*> args;
  const char* error;
  // A friend that GoogleTest finds by argument lookup, so a failing case is shown as its arguments
  // instead of raw bytes.
  friend void PrintTo(const BadCase& c, std::ostream* os) {
    for (const char* a : c.args) *os << a << ' ';
  }
};

class AppOptionsRefuses : public ::testing::TestWithParam<BadCase> {};

// A value is refused as a whole: 12x is not read as 12. The argument after --frames is taken as
// its value even when it starts with a dash, so -3 is reported as a bad number and not as an
// unknown switch. An empty path gets the same message whether it comes as a separate empty
// argument or after an equals sign, and a plain switch refuses a value after one.
INSTANTIATE_TEST_SUITE_P(
    BadInput, AppOptionsRefuses,
    ::testing::Values(BadCase{{"--frames"}, "--frames needs a value"},
                      BadCase{{"--seed", "-1"}, "--seed takes a whole number, not \"-1\""},
                      BadCase{{"--frames", "0"}, "--frames takes a positive whole number, not \"0\""},
                      BadCase{{"--frames", "12x"}, "--frames takes a positive whole number, not \"12x\""},
                      BadCase{{"--frames", "-3"}, "--frames takes a positive whole number, not \"-3\""},
                      BadCase{{"--lang", "fr"}, "--lang takes ja, en or de, not \"fr\""},
                      BadCase{{"--window"}, "unknown switch \"--window\""},
                      BadCase{{"--data-dir", ""}, "--data-dir needs a path, not an empty text"},
                      BadCase{{"--content="}, "--content needs a path, not an empty text"},
                      BadCase{{"--version=2"}, "--version takes no value"},
                      BadCase{{"--shots="}, "--shots needs a path, not an empty text"},
                      BadCase{{"--script", ""}, "--script needs a path, not an empty text"},
                      BadCase{{"--offscreen=yes"}, "--offscreen takes no value"},
                      BadCase{{"--lang=fr"}, "--lang takes ja, en or de, not \"fr\""}));

TEST_P(AppOptionsRefuses, WithAOneLineReason) {
  AppOptions o;
  std::string error;
  EXPECT_FALSE(Parse(GetParam().args, o, error));
  // Compares the whole text, so a change of wording in the parser needs the same change in the
  // table.
  EXPECT_EQ(error, GetParam().error);
}

}  // namespace
