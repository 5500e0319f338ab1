/*
 * Checks three jobs of TitleManager: releasing characters by the angry count, choosing the faces
 * for the two cast buttons, and filling the layout with texts. TitleRelease builds only the
 * managers the release needs, saves a record, keeps the file's bytes and then lets a test call
 * ReleseOjisan() directly. The face tests call the static GetSpriteList() with a record of their
 * own and script the random keys where the order depends on them. The text test runs OnAwake() as
 * a routine on a content directory in which one file is replaced.
 */
#include "Application/Scripts/Game/Scenes/Title/TitleManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>

#include <nlohmann/json.hpp>

#include "Application/Scripts/Game/GameComponents.h"
#include "Application/Scripts/Game/System/App/AppCacheManager.h"
#include "Application/Scripts/Game/System/App/AppFirebaseManager.h"
#include "Application/Scripts/Game/System/App/AppLocalizeManager.h"
#include "Application/Scripts/Game/System/App/AppResourceManager.h"
#include "Platform/Engine/Content/Sprite.h"
#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/LogCapture.h"
#include "Platform/Engine/Math/Random.h"
#include "Tests/Application/Support/WatchingRecorder.h"
#include "Tests/Support/TempDir.h"
#include "Tests/Support/TestEngine.h"

// Named as well, so that in a unity build its helpers stay apart from other files' ones.
namespace title_manager_test {
namespace {

using Cache::Local::User;
using Scripts::Game::Scenes::Title::TitleManager;
using testing_support::TestEngine;
using Lines = std::vector<std::string>;

// The line the recorder is expected to hold for one released character.
std::string Open(const std::string& name) { return "user_progress open_ojisan=\"" + name + "\""; }

// A file that cannot be opened gives an empty string, since the stream then has nothing to read.
std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The title's release check on a small cast: ids 1 and 2 at 0, 3 at 10, 4 at 20, 5 at 30,
// 6 by ad, 7 at 31, in that catalogue order; each is named in Japanese after its number.
class TitleRelease {
 public:
  explicit TitleRelease(const User& stored) : e(Options()) {
    // Set before the recorder is installed, because its callback reads this path. Each event thus
    // keeps a copy of the file as it stood at that moment.
    file = e.DataDir() / "Caches" / "Local" / "UserData.bytes";
    recorder = &game_test::WatchingRecorder::Install(*e, [this] { return Bytes(file); });
    engine::Object* statics = e->CreateObject("Statics");
    statics->AddComponent<AppResourceManager>();
    statics->AddComponent<AppCacheManager>();
    statics->AddComponent<AppFirebaseManager>();
    AppCacheManager::Instance()->Local().User().Save(stored);
    // The baseline comes after the stored record has been written and before the manager exists,
    // so any difference from it is the work of the release check.
    before = Bytes(file);
    manager = e->CreateObject("Title")->AddComponent<TitleManager>();
  }
  // Static because it supplies the argument for e while the fixture itself is still being
  // constructed.
  static TestEngine::Options Options() {
    TestEngine::Options o;
    o.content = testing_support::RepoPath("Tests/Application/Scripts/Game/Scenes/Title/Content");
    return o;
  }
  // The live record, which can be changed without being written; Saved() reads the file instead.
  User& Record() { return AppCacheManager::Instance()->Local().User().Data(); }
  User Saved() {
    LocalCache fresh(std::string(AppCacheManager::Dir), AppCacheManager::Instance()->Local().User().Options());
    return fresh.User().Data();
  }

  TestEngine e;
  std::filesystem::path file;
  game_test::WatchingRecorder* recorder = nullptr;
  std::string before;
  TitleManager* manager = nullptr;
};

TEST(TitleManagerRelease, ReleasesByCountWithTheOneTimeMigrationRuleAndOneSaveAfterTheEvents) {
  struct Case {
    const char* name;
    int32_t angry;
    std::vector<int32_t> released;
    bool migrated;
    int32_t read;
    bool badgeBefore;
    std::vector<int32_t> releasedAfter;
    bool badge;
    Lines events;
  };
  // A character is released when the count has reached its threshold and the list lacks it: 30
  // brings 3, 4 and 5, and 31 also brings 7. While the record is not migrated, the badge depends
  // on a new threshold lying above the seen count: with 30 seen, 5 at 30 gives no badge but 7 at
  // 31 does. Once migrated, a release sets the badge even with 100 seen. Character 6 comes by ad,
  // so no count brings it.
  const Case cases[] = {
      {"nothing new: no field changes", 9, {1, 2}, false, 0, true, {1, 2}, true, {}},
      {"three at once, none above the seen count", 30, {1, 2}, false, 30, false, {1, 2, 3, 4, 5}, false,
       {Open("三番"), Open("四番"), Open("五番")}},
      {"one above the seen count", 31, {1, 2}, false, 30, false, {1, 2, 3, 4, 5, 7}, true,
       {Open("三番"), Open("四番"), Open("五番"),
        Open("七番")}},
      {"the rule overrides a badge a game had set", 10, {1, 2}, false, 10, true, {1, 2, 3}, false,
       {Open("三番")}},
      {"a fresh record gets the badge", 10, {1, 2}, false, 0, false, {1, 2, 3}, true, {Open("三番")}},
      {"after the rule has run, no test", 20, {1, 2, 3}, true, 100, false, {1, 2, 3, 4}, true,
       {Open("四番")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    User stored;
    stored.Init();
    stored.AngryCount = c.angry;
    stored.ReleaseOjisanList = c.released;
    stored.IsDataMigration = c.migrated;
    stored.ReadAngryCount = c.read;
    stored.NewFlag = c.badgeBefore;
    TitleRelease title(stored);

    title.manager->ReleseOjisan();

    EXPECT_EQ(title.recorder->Lines(), c.events);
    User expected = stored;
    // No events means no release, and then even the migration flag must stay as it was. The
    // expected record is therefore the stored one.
    if (!c.events.empty()) {
      expected.ReleaseOjisanList = c.releasedAfter;
      expected.NewFlag = c.badge;
      expected.IsDataMigration = true;
    }
    EXPECT_EQ(title.Record(), expected);
    if (c.events.empty()) {
      EXPECT_EQ(Bytes(title.file), title.before) << "not rewritten: every save draws a new IV";
      continue;
    }
    // If the file still equals the baseline at the last event, no save can have come before or
    // between the events.
    for (const auto& bytes : title.recorder->Seen()) EXPECT_EQ(bytes, title.before) << "saved only after the events";
    EXPECT_NE(Bytes(title.file), title.before);
    EXPECT_EQ(title.Saved(), expected);
  }
}

// GetSpriteList on the real cast: the faces by id.
class TitleSpriteList : public ::testing::Test {
 protected:
  // A missing sprite or a path of another form becomes -1, so it shows up in the comparison as a
  // wrong id instead of being skipped.
  static std::vector<int32_t> Ids(const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
    std::vector<int32_t> ids;
    for (const auto& s : sprites) {
      int32_t id = -1;
      if (s) std::sscanf(s->Path().c_str(), "Sprite/Ojisan/%d/face_normal", &id);
      ids.push_back(id);
    }
    return ids;
  }
  // Keys that differ only in their first byte, so a test can read the sort order straight from the
  // numbers it passes.
  static engine::Guid Key(uint8_t first) {
    engine::Guid g;
    g.bytes[0] = first;
    return g;
  }

  engine::LogCapture log;
  TestEngine e;
};

TEST_F(TitleSpriteList, TheFixedButtonShowsTheSelectedCharacterAndTheMixedOneAPickOfThree) {
  struct Case {
    const char* name;
    int32_t selected;
    std::optional<std::vector<int32_t>> released;
    std::vector<int32_t> fixed, mixed;
  };
  // With fewer than three released, the mixed button shows S, another, S, where S is the selected
  // character and the other is the first in the list that is not S. For S = 2 and {1, 2} that is
  // 2, 1, 2; for S = 5 it is 5, 1, 5. If there is no other, S fills all three places.
  const Case cases[] = {
      {"none released", 1, std::vector<int32_t>{}, {1}, {1, 1, 1}},
      {"no list at all", 4, std::nullopt, {4}, {4, 4, 4}},
      {"only the selected one", 2, std::vector<int32_t>{2}, {2}, {2, 2, 2}},
      {"the new player's, S first", 1, std::vector<int32_t>{1, 2}, {1}, {1, 2, 1}},
      {"the new player's, S second", 2, std::vector<int32_t>{1, 2}, {2}, {2, 1, 2}},
      {"two that are both S", 3, std::vector<int32_t>{3, 3}, {3}, {3, 3, 3}},
      {"S not among two", 5, std::vector<int32_t>{1, 2}, {5}, {5, 1, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    User user;
    user.SelectedOjisan = c.selected;
    user.ReleaseOjisanList = c.released;
    const auto list = TitleManager::GetSpriteList(user);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(Ids(list[0]), c.fixed);
    EXPECT_EQ(Ids(list[1]), c.mixed);
  }
  // The ids in the table are all in the cast, so no replacement is reported.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(TitleSpriteList, ThreeOrMoreAreShuffledByFreshKeysAndTheFirstThreeTaken) {
  User user;
  user.SelectedOjisan = 1;
  user.ReleaseOjisanList = std::vector<int32_t>{1, 2, 5, 7};
  // The keys go to the characters in list order: 1 gets 40, 2 gets 30, 5 gets 20 and 7 gets 10.
  // Sorted upwards that is 7, 5, 2, 1, and the last one falls away.
  e->GetDevice().Rand().ScriptGuids({Key(40), Key(30), Key(20), Key(10)});
  auto list = TitleManager::GetSpriteList(user);
  EXPECT_EQ(Ids(list[0]), std::vector<int32_t>{1});
  EXPECT_EQ(Ids(list[1]), (std::vector<int32_t>{7, 5, 2})) << "ordered by key; S need not be among them";
  EXPECT_EQ(e->GetDevice().Rand().ScriptedLeft(), 0u) << "one key per released character";

  e->GetDevice().Rand().ScriptGuids({Key(10), Key(30), Key(20)});
  // With exactly three released none is dropped and only the order changes: keys 10, 30 and 20 for
  // 3, 1 and 2 give 3, 2, 1.
  user.ReleaseOjisanList = std::vector<int32_t>{3, 1, 2};
  list = TitleManager::GetSpriteList(user);
  EXPECT_EQ(Ids(list[1]), (std::vector<int32_t>{3, 2, 1}));
}

TEST_F(TitleSpriteList, ARecordNamingNoCharacterShowsTheFirstListedReleasedOne) {
  User user;
  user.SelectedOjisan = 99;
  user.ReleaseOjisanList = std::vector<int32_t>{98, 4, 2};
  // Rising keys keep the list order 98, 4, 2. Neither 99 nor 98 is in the cast, so 4, the first
  // released character that is, replaces both, yet only one message is logged.
  e->GetDevice().Rand().ScriptGuids({Key(1), Key(2), Key(3)});
  const auto list = TitleManager::GetSpriteList(user);
  EXPECT_EQ(Ids(list[0]), std::vector<int32_t>{4});
  EXPECT_EQ(Ids(list[1]), (std::vector<int32_t>{4, 4, 2})) << "an unknown pick shows the stand-in too";
  EXPECT_EQ(log.Count("which is not listed"), 1);

  user.ReleaseOjisanList = std::vector<int32_t>{};
  EXPECT_EQ(Ids(TitleManager::GetSpriteList(user)[0]), std::vector<int32_t>{1}) << "else the first of the cast";
}

// The title built on the real content, except for a Japanese text table whose grid-size list
// has only two entries.
TEST(TitleManagerText, AGridListShorterThanTheRowLeavesTheLayoutsOwnLabels) {
  testing_support::TempDir content;
  const auto real = testing_support::RepoPath("Content");
  // Whole directories are linked, but ScriptableObject is created for real and its files linked
  // singly, so that one text table can be replaced without touching the real content.
  for (const char* dir : {"Prefab", "Sprite", "Audio", "Animator"}) std::filesystem::create_directory_symlink(real / dir, content.Path() / dir);
  std::filesystem::create_directories(content.Path() / "ScriptableObject" / "String");
  for (const char* file : {"OjisanDataList.json", "String/SerifData_ja.json"}) {
    std::filesystem::create_symlink(real / "ScriptableObject" / file, content.Path() / "ScriptableObject" / file);
  }
  auto table = nlohmann::json::parse(Bytes(real / "ScriptableObject" / "String" / "StringData_ja.json"));
  table["data"]["title"]["grids"] = {"九人", "十六人"};
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the engine reads it.
  std::ofstream(content.Path() / "ScriptableObject" / "String" / "StringData_ja.json") << table.dump();

  TestEngine::Options options;
  options.content = content.Path();
  engine::LogCapture log;
  TestEngine e(options);
  RegisterGameComponents(e->Components());
  engine::Object* statics = e->CreateObject("Statics");
  statics->AddComponent<AppResourceManager>();
  statics->AddComponent<AppLocalizeManager>();
  statics->AddComponent<AppCacheManager>();
  User user;
  user.Init();
  AppCacheManager::Instance()->Local().User().Save(user);
  auto* manager = e->CreateObject("Title")->AddComponent<TitleManager>();
  manager->SetCanvasUI(e->CreateObject("UICanvas"));
  // No scene is loaded here, so the test hands over the canvas and starts the routine itself; two
  // frames must be enough for it to finish.
  engine::RoutineRef awake = manager->StartRoutine(manager->OnAwake());
  e.Step(2);
  ASSERT_TRUE(awake.IsDone());
  // Turns each logged line into a failure with its own text, so a short list must pass without
  // even a warning.
  for (const auto& line : log.Lines()) ADD_FAILURE() << line.text;
  ASSERT_NE(manager->TitleUi(), nullptr);
  std::vector<std::string> labels;
  for (const auto& b : manager->TitleUi()->CtrlGridSize().ButtonGrids()) labels.push_back(b->Button().text->GetText());
  // Entries 0 and 1 come from the table; buttons 2 and 3 are beyond its end and keep the labels of
  // the layout.
  EXPECT_EQ(labels, (std::vector<std::string>{"九人", "十六人", "25", "36"}));
  EXPECT_EQ(manager->TitleUi()->CtrlButton().ButtonStart().text->GetText(), "スタート") << "the rest of the texts as usual";
}

}  // namespace
}  // namespace title_manager_test
