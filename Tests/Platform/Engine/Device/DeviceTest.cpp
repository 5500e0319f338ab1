/*
 * Tests the services an engine takes from the machine it runs on: stored preferences, the system
 * language, the data folder, random numbers and the opening of links. Preferences are checked by
 * opening a second store on the same file, which shows what really reached the disk. Tests that
 * build a device give it a temporary data folder or redirect the environment, so that the user's
 * own data is left alone. Random draws use fixed seeds or scripted values and repeat from run to
 * run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/LogCapture.h"
#include "Tests/Support/ScopedEnv.h"
#include "Tests/Support/TempDir.h"

namespace {

using engine::Preferences;
using engine::SystemLanguage;
using testing_support::TempDir;

// Replaces whatever the file held. The stream is a temporary, so the text is flushed and the file
// closed when the statement ends.
void WriteFile(const std::filesystem::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

TEST(PreferencesTest, ValuesPersistByKindAndEachChangeIsWrittenAtomically) {
  TempDir dir;
  const auto file = dir.Path() / "prefs.json";
  {
    Preferences prefs(file);
    EXPECT_FALSE(prefs.HasKey("AngryCount"));
    EXPECT_EQ(prefs.GetInt("AngryCount", 9), 9);
    prefs.SetInt("AngryCount", 57);
    prefs.SetFloat("Volume", 0.25f);
    prefs.SetString("Name", "ojisan");
  }
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "prefs.json.tmp"));
  // A second store on the same path has nothing but the file to go by, so the values below were
  // read back from disk.
  Preferences again(file);
  EXPECT_EQ(again.GetInt("AngryCount"), 57);
  EXPECT_FLOAT_EQ(again.GetFloat("Volume"), 0.25f);
  EXPECT_EQ(again.GetString("Name"), "ojisan");
  // A value of another kind counts as absent: the caller's default comes back, with no conversion.
  EXPECT_EQ(again.GetInt("Name", -1), -1) << "a text is not an integer";
  EXPECT_EQ(again.GetFloat("AngryCount", -1), -1) << "an integer is not a float";
  again.DeleteKey("AngryCount");
  // The store that deleted the key is still alive here, so the deletion must have been written at
  // once and not when the store is destroyed.
  EXPECT_FALSE(Preferences(file).HasKey("AngryCount"));
}

TEST(PreferencesTest, AnEmptyOrDamagedFileReadsAsEmpty) {
  // The third text is valid JSON, but an array where keyed values are needed, so it counts as
  // damaged as well.
  for (const std::string content : {"", "{\"AngryCount\": 5", "[1, 2]", "\xff\xfe garbage"}) {
    TempDir dir;
    const auto file = dir.Path() / "prefs.json";
    WriteFile(file, content);
    engine::LogCapture log;
    Preferences prefs(file);
    EXPECT_FALSE(prefs.HasKey("AngryCount"));
    // A file that could be read but not understood may be replaced, and the new value must reach
    // the disk. The next test covers the opposite rule for files that cannot be read.
    prefs.SetInt("AngryCount", 1);
    EXPECT_EQ(Preferences(file).GetInt("AngryCount"), 1);
  }
}

// An older version's keys may be in a file the store cannot read now: it is never replaced.
TEST(PreferencesTest, AFileThatCannotBeReadReadsAsEmptyAtOnceAndIsNotWrittenOver) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> plant;
  };
  // The oversized file holds valid JSON with AngryCount in it, and its padding alone is as long as
  // the limit. Finding no such key therefore shows that the content was not taken in.
  const Case cases[] = {
      {"a pipe", [](const std::filesystem::path& p) { ::mkfifo(p.c_str(), 0600); }},
      {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
      {"a file over the limit",
       [](const std::filesystem::path& p) { WriteFile(p, "{\"AngryCount\":5,\"pad\":\"" + std::string(Preferences::kMaxFileSize, 'x') + "\"}"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const auto file = dir.Path() / "prefs.json";
    c.plant(file);
    // Type and size are noted before the store touches the path. symlink_status looks at the entry
    // itself, so a link put in its place would show up as a change.
    const auto type = std::filesystem::symlink_status(file).type();
    // Size is asked for regular files only, as it has no portable meaning for a pipe or a folder.
    // 0 switches off the size check at the end.
    const auto size = type == std::filesystem::file_type::regular ? std::filesystem::file_size(file) : 0;
    engine::LogCapture log;
    // An ordinary blocking open of a pipe for reading waits until someone opens it for writing,
    // and nobody does here. Merely getting past this line is part of the test.
    Preferences prefs(file);
    EXPECT_FALSE(prefs.HasKey("AngryCount"));
    EXPECT_EQ(log.Count("preferences " + file.string()), 1);
    prefs.SetInt("AngryCount", 1);
    EXPECT_EQ(prefs.GetInt("AngryCount"), 1) << "kept in memory";
    EXPECT_EQ(std::filesystem::symlink_status(file).type(), type) << "left as it was";
    if (size) {
      EXPECT_EQ(std::filesystem::file_size(file), size);
    }
  }
}

TEST(PreferencesTest, AWriteThatFailsKeepsTheValueInMemory) {
  TempDir dir;
  // A file where the folder should be fails for every user, root included.
  WriteFile(dir.Path() / "blocked", "");
  engine::LogCapture log;
  // The parent of the preferences file is a regular file, so neither the folder nor the file can
  // be made. The setter must still work and report the failure once in the log.
  Preferences prefs(dir.Path() / "blocked" / "prefs.json");
  prefs.SetInt("A", 1);
  EXPECT_EQ(prefs.GetInt("A"), 1);
  EXPECT_EQ(log.Count("preferences not saved"), 1);
}

TEST(SystemLanguageTest, LocalesMapToLanguagesTellingChineseScriptsApart) {
  // Either "_" or "-" may separate the parts, and an encoding or "@" modifier does not matter. For
  // Chinese, the script or region decides: Hans, CN and SG give simplified, Hant, TW and HK
  // traditional, and a bare "zh" stays undecided.
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"ja_JP.UTF-8", SystemLanguage::Japanese},  {"ja", SystemLanguage::Japanese},
      {"en_US.UTF-8", SystemLanguage::English},   {"de_AT@euro", SystemLanguage::German},
      {"de-CH", SystemLanguage::German},          {"zh", SystemLanguage::Chinese},
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified}, {"zh-Hans", SystemLanguage::ChineseSimplified},
      {"zh_SG", SystemLanguage::ChineseSimplified},       {"zh_TW", SystemLanguage::ChineseTraditional},
      {"zh-Hant-HK", SystemLanguage::ChineseTraditional}, {"zh_HK.Big5", SystemLanguage::ChineseTraditional},
      {"fr_FR", SystemLanguage::French},          {"C", SystemLanguage::Unknown},
      {"POSIX", SystemLanguage::Unknown},         {"", SystemLanguage::Unknown},
      {"und", SystemLanguage::Unknown},
  };
  for (const auto& [locale, expected] : cases) {
    EXPECT_EQ(engine::ParseSystemLanguage(locale), expected) << locale;
  }
}

TEST(DeviceTest, OverridesWinAndTheDataFolderHoldsThePreferences) {
  TempDir dir;
  engine::Device::Settings s;
  s.language = SystemLanguage::German;
  s.dataDir = dir.Path();
  s.seed = 7;
  engine::Device device(std::move(s));
  EXPECT_EQ(device.Language(), SystemLanguage::German);
  device.SetLanguageOverride(SystemLanguage::English);
  EXPECT_EQ(device.Language(), SystemLanguage::English);
  EXPECT_EQ(device.PersistentDataPath(), dir.Path());
  EXPECT_EQ(device.Prefs().File(), dir.Path() / "prefs.json");
  int hooked = 0;
  // The hook runs inside Collect() itself, as the counter is checked right after the call without
  // any step in between.
  device.SetCollectHook([&] { ++hooked; });
  device.Collect();
  EXPECT_EQ(device.CollectCount(), 1);
  EXPECT_EQ(hooked, 1);
}

TEST(DeviceTest, TheVersionIsTheOneTheBuildDeclaresUnlessGiven) {
  std::ifstream lists(TW_SOURCE_DIR "/CMakeLists.txt");
  // Kept in a named variable because the match results below point into this text and would dangle
  // if it were a temporary.
  const std::string text((std::istreambuf_iterator<char>(lists)), std::istreambuf_iterator<char>());
  std::smatch declared;
  // The expected version is taken from the build file instead of being repeated here, so raising
  // the version does not break the test. The group captures digits and dots alone.
  ASSERT_TRUE(std::regex_search(text, declared, std::regex(R"(project\(tallywick VERSION ([0-9.]+))")));
  TempDir dir;
  engine::Device::Settings s;
  s.dataDir = dir.Path();
  EXPECT_EQ(engine::Device(std::move(s)).Version(), declared[1].str());
  engine::Device::Settings given;
  given.dataDir = dir.Path();
  given.version = "9.9.9";
  EXPECT_EQ(engine::Device(std::move(given)).Version(), "9.9.9");
}

TEST(RandomTest, RangesAreHalfOpenAndEmptyRangesGiveTheirStart) {
  engine::Random r(42);
  EXPECT_EQ(r.Range(0, 0), 0);
  EXPECT_EQ(r.Range(5, 5), 5);
  // A range whose end lies below its start is treated as empty too, and gives the start, 3.
  EXPECT_EQ(r.Range(3, 1), 3);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = r.Range(0, 4);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 4);
    seen.insert(v);
    float f = r.Range(0.5f, 1.5f);
    ASSERT_GE(f, 0.5f);
    // The upper bound is allowed here, unlike for integers above: rounding can bring a float draw
    // up to the end of its range.
    ASSERT_LE(f, 1.5f);
  }
  // 2000 draws over four values make a missing one practically impossible, and the fixed seed
  // keeps the outcome the same in each run.
  EXPECT_EQ(seen.size(), 4u);
  engine::Random a(1), b(1);
  EXPECT_EQ(a.Range(0, 1000000), b.Range(0, 1000000)) << "a seed makes the draws repeatable";
  EXPECT_NE(r.NewGuid(), r.NewGuid());
}

TEST(RandomTest, ScriptedValuesComeFirstClampedIntoTheRange) {
  engine::Random r(1);
  engine::Guid g;
  g.bytes[0] = 9;
  // Against Range(0, 10) these give 2 unchanged, 99 pulled down to 9, the last value inside the
  // half-open range, and -5 raised to 0.
  r.ScriptInts({2, 99, -5});
  r.ScriptFloats({0.75f});
  r.ScriptGuids({g});
  EXPECT_EQ(r.Range(0, 0), 0) << "an empty range takes no scripted value";
  EXPECT_EQ(r.Range(0, 10), 2);
  EXPECT_EQ(r.Range(0, 10), 9);
  EXPECT_EQ(r.Range(0, 10), 0);
  EXPECT_FLOAT_EQ(r.Range(0.0f, 1.0f), 0.75f);
  EXPECT_EQ(r.NewGuid(), g);
  // Three integers, one float and one id were scripted, and each was used once. The empty range at
  // the top must not have consumed any of them.
  EXPECT_EQ(r.ScriptedLeft(), 0u);
}

TEST(LinkOpenerTest, OnlyPlainHttpAndHttpsLinksAreOpened) {
  // Being well formed is not enough: the scheme must be in lower case and at the very start, a
  // host must follow it, and spaces or line breaks are refused. A text that begins with a dash
  // could be read as an option by a program that receives it.
  const std::pair<const char*, bool> cases[] = {
      {"https://example.com/app", true}, {"http://example.com", true}, {"HTTPS://example.com", false},
      {"file:///etc/passwd", false},     {"javascript:alert(1)", false}, {"https://", false},
      {"https:///path", false},          {"https://a.com/x y", false},  {"https://a.com/\n--flag", false},
      {"-https://a.com", false},         {"", false},
  };
  engine::RecordingLinkOpener recorder;
  for (const auto& [url, allowed] : cases) {
    EXPECT_EQ(engine::LinkOpener::IsAllowed(url), allowed) << url;
    EXPECT_EQ(recorder.Open(url), allowed) << url;
  }
  // Just the two allowed links are recorded; a refused one leaves no trace in the list.
  EXPECT_EQ(recorder.Opened().size(), 2u);
  engine::LogCapture log;
  // The opener program does not exist, so the test cannot start anything on the machine. The log
  // line shows that the link was turned down by the check.
  engine::SystemLinkOpener system("/nonexistent/opener");
  EXPECT_FALSE(system.Open("file:///etc/passwd"));
  EXPECT_EQ(log.Count("refused"), 1);
}

}  // namespace

namespace {

using testing_support::ScopedEnv;

// Without HOME the data goes to the shared temp folder, where another user could plant links.
TEST(DeviceTest, TheDataFolderInTheTempFolderIsThisUsersAlone) {
  TempDir temp;
  ScopedEnv home("HOME", nullptr), xdg("XDG_DATA_HOME", nullptr), tmp("TMPDIR", temp.Path().c_str());
  // The effective user id in the folder name keeps users who share a temp folder apart.
  const auto fallback = temp.Path() / ("tallywick-" + std::to_string(::geteuid()));
  {
    // The block ends this device's life before its folder is removed and planted again below.
    engine::Device device(engine::Device::Settings{});
    EXPECT_EQ(device.PersistentDataPath(), fallback);
    EXPECT_EQ(std::filesystem::status(fallback).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
  }

  std::filesystem::remove_all(fallback);
  std::filesystem::create_directory(fallback);
  // Changing the owner normally needs privileges, so the second half of the test runs for root and
  // is skipped for ordinary users.
  if (::chown(fallback.c_str(), ::geteuid() + 1000, ::getegid()) != 0) GTEST_SKIP() << "cannot give a folder away here";
  engine::LogCapture log;
  engine::Device device(engine::Device::Settings{});
  // A folder of the right name but with another owner must not be used. The device picks a
  // different one beside it, again open to its owner alone, and logs the reason once.
  EXPECT_NE(device.PersistentDataPath(), fallback);
  EXPECT_EQ(device.PersistentDataPath().parent_path(), temp.Path());
  EXPECT_EQ(std::filesystem::status(device.PersistentDataPath()).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
  EXPECT_EQ(log.Count("owned by another user"), 1);
  device.Prefs().SetInt("AngryCount", 1);
  // Setting a preference writes to disk, so an empty folder here shows that the data went to the
  // replacement.
  EXPECT_TRUE(std::filesystem::is_empty(fallback));
}

}  // namespace
