/*
 * Boots the game in a new TestEngine and checks what start-up leaves behind: the player's record
 * on disk, the managers in the persistent scene and the images queued for decoding. The tests of
 * legacy counts go through FirstRun, which fills the preference store, boots, and reads the record
 * back through a second LocalCache, so the checks rest on the file and not on what the manager
 * holds in memory. Game components are registered before the scene is loaded, and whatever the
 * boot is meant to find in the store is put there first.
 */
#include "Application/Scripts/Game/Scenes/Boot/AppBoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <cstdlib>
#include <optional>

#include "Application/Scripts/Game/GameComponents.h"
#include "Application/Scripts/Game/System/App/AppCacheManager.h"
#include "Application/Scripts/Game/System/App/AppConst/AppConst.h"
#include "Application/Scripts/Game/System/App/AppResourceManager.h"
#include "Application/Scripts/Game/System/App/AppSound/AppSoundManager.h"
#include "Application/Scripts/Game/System/Cache/LocalCache.h"
#include "Application/Scripts/Game/System/Data/OjisanDataList.h"
#include "Application/Scripts/System/App/AppSceneManager.h"
#include "Application/Scripts/Game/Scenes/Title/AppSceneTitle.h"
#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/LogCapture.h"
#include "Tests/Support/EnforcedPermissions.h"
#include "Tests/Support/TestEngine.h"

namespace {

using Cache::Local::User;
using testing_support::TestEngine;

// Binary mode keeps the bytes as they are stored, so two results can be compared to tell whether a
// file was rewritten. A file that does not open gives an empty string.
std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An empty optional leaves its key out of the store, which is a different case from a stored 0.
struct Legacy {
  std::optional<int> angry, selected, read;
};

// Boots a fresh engine whose preference store holds the legacy keys, and returns the record
// as it reads back from the saved file.
User FirstRun(const Legacy& legacy, const std::optional<User>& existing = std::nullopt) {
  TestEngine e;
  RegisterGameComponents(e->Components());
  auto& prefs = e->GetDevice().Prefs();
  if (legacy.angry) prefs.SetInt("AngryCount", *legacy.angry);
  if (legacy.selected) prefs.SetInt("SelectedOjisan", *legacy.selected);
  if (legacy.read) prefs.SetInt("ReadAngryCount", *legacy.read);
  EXPECT_TRUE(e->LoadScene("Boot"));
  auto* cache = AppCacheManager::Instance();
  // The manager is fetched after the scene has loaded, and the record is saved ahead of the two
  // steps, so those frames run with a record already on disk.
  if (existing) cache->Local().User().Save(*existing);
  e.Step(2);
  EXPECT_FLOAT_EQ(AppSoundManager::Instance()->SeVolume(), 1.0f);
  EXPECT_FLOAT_EQ(AppSoundManager::Instance()->VoiceVolume(), 1.0f);
  // The directory and options have to match those of the manager's cache for this one to open the
  // same file.
  LocalCache fresh(std::string(AppCacheManager::Dir), cache->Local().User().Options());
  EXPECT_TRUE(fresh.User().IsExist());
  return fresh.User().Data();
}

TEST(AppBootTest, TheFirstRunSavesTheNewPlayersRecordWithTheLegacyCounts) {
  // Holds the defaults to compare with, so the expected values follow Init if a default changes.
  User init;
  init.Init();
  struct Case {
    const char* name;
    Legacy legacy;
    int angry, selected, read;
  };
  // AngryCount decides whether anything is copied: with 3 and 50 stored but no AngryCount, the
  // record keeps 0, the default choice and 0. The last row shows that a bad choice is dropped
  // alone: 999 falls back to the default while 5 and 2 are still copied.
  const Case cases[] = {
      {"empty store", {}, 0, init.SelectedOjisan, 0},
      {"all three keys", {57, 3, 50}, 57, 3, 50},
      {"no AngryCount: nothing is copied", {std::nullopt, 3, 50}, 0, init.SelectedOjisan, 0},
      {"AngryCount alone", {12, std::nullopt, std::nullopt}, 12, init.SelectedOjisan, 0},
      {"a choice that names no character", {5, 999, 2}, 5, init.SelectedOjisan, 2},
  };
  for (const auto& c : cases) {
    // Names the case in failures, including those raised inside FirstRun.
    SCOPED_TRACE(c.name);
    User saved = FirstRun(c.legacy);
    EXPECT_EQ(saved.AngryCount, c.angry);
    EXPECT_EQ(saved.SelectedOjisan, c.selected);
    EXPECT_EQ(saved.ReadAngryCount, c.read);
    EXPECT_EQ(saved.SelectedRow, init.SelectedRow);
    EXPECT_EQ(saved.SelectedType, init.SelectedType);
    EXPECT_EQ(saved.ReleaseOjisanList, init.ReleaseOjisanList);
    EXPECT_FALSE(saved.NewFlag);
    EXPECT_FALSE(saved.IsDataMigration);
  }
}

TEST(AppBootTest, LegacyCountsBelowZeroBecomeZeroAndTheLargestStays) {
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  struct Case {
    int legacy;
    int want;
  };
  for (const Case& c : {Case{kMin, 0}, Case{-1, 0}, Case{kMax, kMax}}) {
    SCOPED_TRACE(c.legacy);
    // The same value goes into both counts beside a valid choice, so -1 has to give 0 twice and
    // leave the 3 alone.
    const User saved = FirstRun({c.legacy, 3, c.legacy});
    EXPECT_EQ(saved.AngryCount, c.want);
    EXPECT_EQ(saved.ReadAngryCount, c.want);
    EXPECT_EQ(saved.SelectedOjisan, 3);
  }
}

TEST(AppBootTest, ALaterRunReadsNoLegacyKey) {
  User existing;
  existing.Init();
  // The record holds 5 and the store 99, so the result tells which of the two the boot used.
  existing.AngryCount = 5;
  User saved = FirstRun({99, 3, 98}, existing);
  EXPECT_EQ(saved.AngryCount, 5);
  EXPECT_EQ(saved.SelectedOjisan, existing.SelectedOjisan);
}

// A record the game may not read at start-up is the player's progress all the same: the game
// comes up on a new player's record and leaves the file as it was for the next run.
TEST(AppBootTest, ARecordThatCannotBeReadBootsToTheTitleAndIsLeftForTheNextRun) {
  TestEngine e;
  RegisterGameComponents(e->Components());
  savefile::SaveSettings options;
  // These settings are meant to equal the ones the game arrives at by itself, with the password
  // handed over through the environment variable. The record has to exist before Boot is loaded.
  options.baseDirectory = e.DataDir();
  options.encryption = savefile::SaveEncryption::Aes;
  options.password = "bootpassword";
  ::setenv(AppCacheManager::PasswordVariable, "bootpassword", 1);
  User existing;
  existing.Init();
  existing.AngryCount = 23;
  LocalCache(std::string(AppCacheManager::Dir), options).User().Save(existing);
  const auto file = e.DataDir() / "Caches" / "Local" / "UserData.bytes";
  const auto before = ReadBytes(file);

  std::filesystem::permissions(file, std::filesystem::perms::none);
  {
    // Permission bits do not bind a privileged user such as root, so the test is skipped where the
    // guard cannot make them count. The inner block ends the guard and the log capture before the
    // permissions are restored.
    testing_support::EnforcedPermissions enforced;
    if (!enforced.Active()) GTEST_SKIP() << "cannot make permissions bind";
    engine::LogCapture log;
    ASSERT_TRUE(e->LoadScene("Boot"));
    EXPECT_TRUE(e.StepUntil([] { return AppSceneTitle::Instance() && !AppSceneManager::Instance()->IsChanging(); }));
    EXPECT_EQ(log.Count("could not be read"), 1);
    // A 0 here, and not the saved 23, shows that the game is running on a new record.
    EXPECT_EQ(AppCacheManager::Instance()->Local().User().Data().AngryCount, 0);
  }
  // The owner needs read access again before the file can be compared. Equal bytes show that it
  // was not rewritten, and the next check that it still decodes to the same record.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(ReadBytes(file), before);
  EXPECT_EQ(LocalCache(std::string(AppCacheManager::Dir), options).User().Data(), existing);
  ::unsetenv(AppCacheManager::PasswordVariable);
}

TEST(AppBootTest, StartUpBuildsThePersistentManagersInTheirOrder) {
  TestEngine e;
  RegisterGameComponents(e->Components());
  ASSERT_TRUE(e->LoadScene("Boot"));
  engine::Object& statics = e.Find("Statics");
  std::vector<std::string> names;
  for (size_t i = 0; i < statics.ComponentCount(); ++i) names.emplace_back(statics.ComponentAt(i)->TypeName());
  // The whole list is compared, so a missing, added or moved manager fails the test. The sound
  // manager sits on a child object and is looked up separately below.
  EXPECT_EQ(names, (std::vector<std::string>{"AppResourceManager", "AppScreen", "AppSceneManager", "AppFadeManager",
                                             "AppLocalizeManager", "AppCacheManager", "AppFirebaseManager"}));
  EXPECT_EQ(e.Find("Statics/Sound").GetComponent<AppSoundManager>(), AppSoundManager::Instance());
  EXPECT_EQ(statics.GetScene(), &e->PersistentScene());
  EXPECT_EQ(AppSceneManager::Instance()->NextScene()->sceneType, AppSceneType::SceneType::Boot);
}

// The framework's scene table names no template of the game: the boot tells it what each screen
// decodes ahead, so a change to the collection starts decoding every face it shows at once.
TEST(AppBootTest, AChangeToTheCollectionPrefetchesTheFacesTheBootNamed) {
  TestEngine e;
  RegisterGameComponents(e->Components());
  ASSERT_TRUE(e->LoadScene("Boot"));
  ASSERT_TRUE(e.StepUntil([] { return AppSceneTitle::Instance() && !AppSceneManager::Instance()->IsChanging(); }));
  auto faces = [&e] {
    size_t n = 0;
    // The comparison adds 1 for a path in the face folder and 0 for any other.
    for (const std::string& path : e->Content().PrefetchedPaths()) n += path.find("Sprite/Ojisan/") != std::string::npos;
    return n;
  };
  // Counted once the title has settled, so faces queued during start-up are not taken for the
  // effect of the change. No step runs between Next and the second count, which is what tests "at
  // once".
  const size_t before = faces();
  AppSceneManager::Instance()->Next(AppSceneType::SceneType::Setting);
  const auto list = AppResourceManager::LoadAsset<Game::System::Data::OjisanDataList>(
      AppConst::Path::ScriptableObject::OjisanDataList);
  ASSERT_NE(list, nullptr);
  EXPECT_GT(faces(), before);
  // The list's size is the ceiling: no more than one queued face per character.
  EXPECT_LE(faces(), list->OjisanDatas().size());
}

}  // namespace
