/*
 * Boots the game to its title screen and checks what the buttons do to the stored record, the
 * banner, the sounds and the next scene. TitleGame loads Boot, saves a record if one is given,
 * then steps frames until the title exists and no scene change is running. The tests tap objects
 * by path and compare the live record held by AppCacheManager with one read afresh from disk, and
 * the event log with the sounds of that moment. The managers are singletons behind Instance(), so
 * each test, and each case of a table, builds its own TitleGame.
 */
#include "Application/Scripts/Game/Scenes/Title/AppSceneTitle.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>

#include "Application/Scripts/Game/GameComponents.h"
#include "Application/Scripts/Game/Scenes/Common/AppSceneCommon.h"
#include "Application/Scripts/Game/Scenes/HowToPlay/AppSceneHowToPlay.h"
#include "Application/Scripts/Game/Scenes/InGame/AppSceneInGame.h"
#include "Application/Scripts/Game/Scenes/Setting/AppSceneSetting.h"
#include "Application/Scripts/Game/System/App/AppAdsManager.h"
#include "Application/Scripts/Game/System/App/AppCacheManager.h"
#include "Application/Scripts/Game/System/App/AppConst/AppConst.h"
#include "Application/Scripts/System/App/AppSceneManager.h"
#include "Application/Scripts/System/App/SceneMove.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/LogCapture.h"
#include "Platform/Engine/Objects/Scene.h"
#include "Tests/Application/Support/WatchingRecorder.h"
#include "Tests/Support/TestEngine.h"

namespace {

using Cache::Local::User;
using Scripts::Game::Scenes::Title::TitleManager;
using Scripts::Game::Scenes::Title::TitleUI;
using SceneType = AppSceneType::SceneType;
using testing_support::TestEngine;
using Lines = std::vector<std::string>;

constexpr const char* kUi = "Title/UICanvas/TitleUi/";

// The game booted to the title with the stored record, input on.
class TitleGame {
 public:
  // The order matters: loading Boot brings up the cache manager that Save needs, and the save
  // comes before the first step so that the title starts from this record. Without an argument the
  // game runs on whatever record it makes itself.
  explicit TitleGame(std::optional<User> stored = std::nullopt) {
    RegisterGameComponents(e->Components());
    // The callback is sampled as an event is recorded, so Seen() tells what was sounding at that
    // moment. It captures this, which ties the recorder to this object.
    recorder = &game_test::WatchingRecorder::Install(*e, [this] { return Sounding(); });
    EXPECT_TRUE(e->LoadScene("Boot"));
    if (stored) AppCacheManager::Instance()->Local().User().Save(*stored);
    EXPECT_TRUE(e.StepUntil([] { return AppSceneTitle::Instance() && !AppSceneManager::Instance()->IsChanging(); }));
    // Drops what was recorded on the way to the title, leaving only the lines a test causes
    // itself.
    recorder->Clear();
  }
  TitleUI& Ui() { return *AppSceneTitle::Instance()->Manager()->TitleUi(); }
  void Tap(const std::string& path) { e.Tap(std::string(kUi) + path); }
  // The raw file, for showing that nothing was written: a save changes the bytes even when the
  // record is the same, because it draws a new IV.
  std::string Bytes() {
    std::ifstream in(e.DataDir() / "Caches" / "Local" / "UserData.bytes", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Opens a second cache on the same directory with the same options, so the result comes from the
  // file and not from the record in memory. A choice made but not saved is therefore missing here.
  User Saved() {
    LocalCache fresh(std::string(AppCacheManager::Dir), AppCacheManager::Instance()->Local().User().Options());
    return fresh.User().Data();
  }
  // The effects sounding now, by clip path.
  std::string Sounding() {
    // Each path is followed by a space, so one tap sound reads "Audio/SE/Tap " and silence reads
    // "". A missing sound object also gives "", since the loop then runs over an empty list.
    std::string names;
    engine::Object* sound = e->FindByPath("Statics/Sound");
    for (auto* child : sound ? sound->Children() : std::vector<engine::Object*>{}) {
      auto* source = child->GetComponent<engine::AudioSource>();
      if (child->Name() == "SE" && source->IsPlaying() && source->Clip()) names += source->Clip()->Path() + " ";
    }
    return names;
  }
  bool InputOn() { return e.Find("EventSystem").ActiveSelf(); }
  // False both for a hidden banner and for none at all, so a test that cares about the difference
  // also looks at the manager's Banner().
  bool BannerVisible() {
    auto banner = e.Ads().Banner();
    return banner && banner->visible;
  }
  // Empty when the scene has no arguments or none called "Rand". An empty optional equals neither
  // true nor false, so comparing the result with a bool also proves that the argument was set.
  std::optional<bool> RandOf(SceneType type) {
    const auto& args = AppSceneType::SceneDic().at(type)->args;
    if (!args || !args->count("Rand")) return std::nullopt;
    return std::any_cast<bool>(args->at("Rand"));
  }

  // Declared before the engine, so it is built first and also catches what is logged during the
  // boot.
  engine::LogCapture log;
  TestEngine e;
  game_test::WatchingRecorder* recorder = nullptr;
};

TEST(AppSceneTitleTest, EntryBuildsTheScreenFromTheRecordAfterTheReleaseCheck) {
  User stored;
  stored.Init();
  stored.AngryCount = 3;  // releases character 3, whose threshold is 3
  stored.SelectedOjisan = 2;
  stored.SelectedRow = 2;
  stored.SelectedType = 1;
  TitleGame title(stored);

  const User& record = AppCacheManager::Instance()->Local().User().Data();
  EXPECT_EQ(record.ReleaseOjisanList, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_TRUE(record.NewFlag);
  EXPECT_TRUE(record.IsDataMigration);
  // The live record already holds the release; only the copy read from disk shows that it was
  // written as well.
  EXPECT_EQ(title.Saved(), record) << "the release was saved";

  EXPECT_TRUE(title.Ui().CtrlButton().ImageNewOjisan()->ActiveSelf()) << "the badge shows the value after the release";
  EXPECT_EQ(title.Ui().CtrlGridSize().GridNo(), 2);
  EXPECT_EQ(title.Ui().CtrlType().TypeNo(), 1);
  // Button 0 is the one with the fixed character, so it shows the face of SelectedOjisan, 2,
  // although the stored cast type selects button 1.
  EXPECT_EQ(title.Ui().CtrlType().Buttons()[0]->ImageOjisans()[0]->GetSprite()->Path(), "Sprite/Ojisan/2/face_normal");
  EXPECT_EQ(title.Ui().CtrlButton().ButtonStart().text->GetText(), "スタート");
  EXPECT_EQ(title.Ui().CtrlButton().ButtonSetting().text->GetText(), "おじさん図鑑");
  EXPECT_EQ(title.Ui().CtrlButton().LabelNewOjisan()->GetText(), "NEW!");
  EXPECT_EQ(title.Ui().CtrlGridSize().ButtonGrids()[3]->Button().text->GetText(), "36人");
  EXPECT_TRUE(title.Ui().CtrlButton().ButtonAppInfo().button->Owner().ActiveSelf()) << "the other-games button always shows";
  EXPECT_FALSE(title.Ui().CtrlDebug().Owner().ActiveSelf());

  auto* header = AppSceneCommon::Instance()->Main()->CtrlHeader();
  EXPECT_FALSE(header->Owner().ActiveSelf());
  EXPECT_EQ(header->ButtonBack().text->GetText(), "もどる");
  ASSERT_NE(AppAdsManager::Instance(), nullptr);
  EXPECT_NE(AppAdsManager::Instance()->Banner(), nullptr) << "the title asks for a banner when it starts";
  EXPECT_TRUE(title.InputOn());
  EXPECT_EQ(title.log.Count(engine::LogLevel::Error), 0);
}

TEST(AppSceneTitleTest, EachEntryMakesANewAdsManagerAndANewBanner) {
  TitleGame title;
  TestEngine& e = title.e;
  AppAdsManager* singleton = AppAdsManager::Instance();
  ::AdsMobBanner* first = singleton->Banner();
  // The trip to how-to-play and back makes the title start a second time, which is when another
  // ads manager and another banner are made.
  e.Tap(std::string(kUi) + "Buttons/HowTo");
  ASSERT_TRUE(e.StepUntil([] { return AppSceneHowToPlay::Instance() && !AppSceneManager::Instance()->IsChanging(); }));
  AppSceneManager::Instance()->Next(SceneType::Title);
  ASSERT_TRUE(e.StepUntil([] { return AppSceneTitle::Instance() && !AppSceneManager::Instance()->IsChanging(); }));
  EXPECT_EQ(AppAdsManager::Instance(), singleton) << "the first stays the singleton";
  EXPECT_NE(AppAdsManager::Instance()->Banner(), first);
  std::vector<engine::Scene*> scenes = e->Scenes();
  // The persistent scene is added to the list by hand, because the singleton lives there and would
  // otherwise be missed by the count.
  scenes.push_back(&e->PersistentScene());
  int managers = 0;
  for (auto* scene : scenes) {
    // The condition adds 1 for a root object that is called "Statics" and also carries an ads
    // manager, and 0 for other roots.
    for (auto* root : scene->RootObjects()) managers += root->Name() == "Statics" && root->GetComponent<AppAdsManager>();
  }
  EXPECT_EQ(managers, 1) << "the second went with the how-to-play scene it was made in";
}

TEST(AppSceneTitleTest, LeavingSavesTheChoicesAndHandsOnTheCastChoice) {
  struct Case {
    const char* button;
    const char* pushed;
    SceneType target;
  };
  // The box and the start button are two ways into the same scene and report the same event. With
  // both cast types the table gives 4 x 2 = 8 separate boots.
  const Case cases[] = {{"Box", "START", SceneType::InGame},
                        {"Buttons/Start", "START", SceneType::InGame},
                        {"Buttons/HowTo", "HOW_TO", SceneType::HowToPlay},
                        {"Buttons/Setting", "SETTING", SceneType::Setting}};
  for (const Case& c : cases) {
    for (int type : {0, 1}) {
      SCOPED_TRACE(std::string(c.button) + ", cast type " + std::to_string(type));
      TitleGame title;
      // Grid 3 differs from the stored row 1, so the file can show whether the choice has been
      // saved yet.
      title.Tap("Choice/GridSize/Grid3");
      title.Tap("Choice/Type/Type" + std::to_string(type));
      // The sounds of the two choices have to be over before the button is tapped, since the check
      // below expects the tap sound alone.
      title.e.Step(30);
      EXPECT_TRUE(title.BannerVisible());
      EXPECT_EQ(title.Saved().SelectedRow, 1) << "a choice alone is not saved";
      title.recorder->Clear();

      title.Tap(c.button);
      EXPECT_EQ(title.recorder->Lines(), Lines{"user_button push_count=\"" + std::string(c.pushed) + "\""});
      EXPECT_EQ(title.recorder->Seen(), Lines{""}) << "the event comes before the sound";
      EXPECT_EQ(title.Sounding(), "Audio/SE/Tap ");
      EXPECT_EQ(title.Saved().SelectedRow, 3);
      EXPECT_EQ(title.Saved().SelectedType, type);
      // Cast type 0 must hand on false and type 1 true; an argument left unset would fail for
      // both.
      EXPECT_EQ(title.RandOf(c.target), type == 1);
      EXPECT_FALSE(title.BannerVisible());
      EXPECT_NE(AppAdsManager::Instance()->Banner(), nullptr) << "hidden, not released";
      EXPECT_TRUE(AppSceneManager::Instance()->IsChanging());
      // Input goes off with the start of the scene change and comes back once the change has
      // ended, so no second tap can land in between.
      EXPECT_FALSE(title.InputOn());
      title.e.StepUntil([] { return !AppSceneManager::Instance()->IsChanging(); });
      EXPECT_TRUE(title.InputOn());
      if (c.target == SceneType::HowToPlay) {
        EXPECT_NE(AppSceneHowToPlay::Instance(), nullptr);
      } else if (c.target == SceneType::InGame) {
        ASSERT_NE(AppSceneInGame::Instance(), nullptr);
        EXPECT_EQ(AppSceneInGame::Instance()->Manager()->GameInfo()->IsRandSetOjisan(), type == 1) << "the cast choice arrived";
      } else if (c.target == SceneType::Setting) {
        EXPECT_NE(AppSceneSetting::Instance(), nullptr);
      }
      EXPECT_EQ(title.log.Count("abandoned"), 0);
    }
  }
}

TEST(AppSceneTitleTest, TheOtherGamesButtonOpensTheLinkAndSavesNothing) {
  TitleGame title;
  // Taken before the grid tap, so the comparison at the end covers both that choice and the link
  // button.
  const std::string before = title.Bytes();
  title.Tap("Choice/GridSize/Grid0");
  title.e.Step(30);
  title.Tap("Buttons/AppInfo");
  EXPECT_EQ(title.recorder->Lines(), Lines{"user_button push_count=\"APP_INFO\""});
  EXPECT_EQ(title.e.Links().Opened(), Lines{std::string(AppConst::Url::OtherGames)});
  EXPECT_EQ(title.Sounding(), "") << "no sound";
  EXPECT_EQ(title.Bytes(), before) << "the grid choice stays unsaved";
  EXPECT_FALSE(AppSceneManager::Instance()->IsChanging());
  // The tap did change the row in memory, so the unchanged file means that the choice was not
  // saved, not that it was missed.
  EXPECT_EQ(title.Ui().CtrlGridSize().GridNo(), 0);
}

}  // namespace
