/*
 * Boots the game to its title over a chosen player record, opens the developer dialog there and
 * taps its buttons as a player would. Each tap is checked in several places: the dialog's labels,
 * the title's own widgets, the sounds, and the record read back from the file. Open has to run
 * first in every test, because it registers the components, stores the record, waits for the title
 * and then initialises and shows the dialog. Between checks of sounds, Quiet lets the earlier ones
 * end so that they are not counted again.
 */
#include "Application/Scripts/Game/System/UI/Dialog/UIDialogDebug.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "Application/Scripts/Game/GameComponents.h"
#include "Application/Scripts/Game/Scenes/Title/AppSceneTitle.h"
#include "Application/Scripts/Game/System/App/AppCacheManager.h"
#include "Application/Scripts/Game/System/App/AppConst/AppConst.h"
#include "Application/Scripts/Game/System/App/AppLocalizeManager.h"
#include "Application/Scripts/Game/System/App/AppResourceManager.h"
#include "Application/Scripts/System/App/AppSceneManager.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/LogCapture.h"
#include "Platform/SaveFile/SaveFile.h"
#include "Generated/UserFormatter.h"
#include "Tests/Support/TestEngine.h"

namespace {

using Cache::Local::User;
using Scripts::Game::Scenes::Title::TitleManager;
using Scripts::Game::Scenes::Title::TitleUI;
using Ids = std::vector<int32_t>;

// Prefix for the paths of the dialog's widgets; Tap and Label append the rest.
constexpr const char* kDialog = "Title/UICanvas/UIDialogDebug/Panel/";

// The grid row, the type and the migration flag are given values of their own, so a test can tell
// whether an action kept, replaced or reset them.
User Fixture(int32_t count, Ids released) {
  User u;
  u.Init();
  u.AngryCount = count;
  u.ReleaseOjisanList = std::move(released);
  u.SelectedRow = 3;
  u.SelectedType = 1;
  u.IsDataMigration = true;
  return u;
}

// The game booted to the title over a stored record, with the developer dialog made from its
// template on the title's UI canvas, wired to the title and shown.
class UIDialogDebugTest : public ::testing::Test {
 protected:
  // The stored record is saved over the first run's one, or, with inFile, written as the
  // file that the start-up then reads.
  void Open(const User& stored, bool inFile = false) {
    // The component types must be known before the scene that uses them is loaded.
    RegisterGameComponents(e->Components());
    ASSERT_TRUE(e->LoadScene("Boot"));
    auto& cache = AppCacheManager::Instance()->Local().User();
    // The two ways differ for values out of range: a file passes through the repair at load, while
    // Save puts the record into the cache as it is.
    if (inFile) {
      JsonWriter body;
      UserFormatter::Serialize(body, &stored);
      // The call's result is true on failure. Using the cache's own path and options makes the
      // file one that the start-up can find and read.
      ASSERT_FALSE(savefile::SaveFile::WriteRaw(body.Text(), cache.Path(), cache.Options()));
    } else {
      cache.Save(stored);
    }
    // The title's instance can exist while the scene change is still running, so both conditions
    // are awaited.
    ASSERT_TRUE(e.StepUntil([] { return AppSceneTitle::Instance() && !AppSceneManager::Instance()->IsChanging(); }));
    TitleManager* title = AppSceneTitle::Instance()->Manager();
    engine::Object* made = AppResourceManager::Instance()->CreatePrefab(AppConst::Path::Prefab::Dialog::Debug,
                                                                         &e.Find("Title/UICanvas"));
    ASSERT_NE(made, nullptr);
    dialog = made->GetComponent<UIDialogDebug>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(made->ActiveSelf()) << "made hidden";
    engine::Ref<TitleManager> manager = title;
    // Init takes the title's UI, its text refresh and its image rule, and must succeed before the
    // dialog is shown.
    ASSERT_TRUE(dialog->Init(
        title->TitleUi(), [manager] { manager->SetText(); }, &TitleManager::GetSpriteList));
    dialog->In(nullptr);
    // The event system is off while the dialog moves in; taps count only once it is active again.
    ASSERT_TRUE(e.StepUntil([this] { return e.Find("EventSystem").ActiveSelf(); }));
    // Sounds from booting and opening would otherwise be counted by the first check.
    Quiet();
  }
  TitleUI& Ui() { return *AppSceneTitle::Instance()->Manager()->TitleUi(); }
  void Tap(const std::string& button) { e.Tap(std::string(kDialog) + button); }
  std::string Label(const std::string& path) {
    return e.Find(std::string(kDialog) + path).GetComponent<engine::Text>()->GetText();
  }
  // The record as the file holds it, read by a cache of its own.
  User Saved() {
    // A new cache has nothing in memory, so what it returns must have reached the file. It borrows
    // the running cache's options in order to read the same format.
    LocalCache fresh(std::string(AppCacheManager::Dir), AppCacheManager::Instance()->Local().User().Options());
    return fresh.User().Data();
  }
  bool FileExists() { return std::filesystem::exists(e.DataDir() / "Caches" / "Local" / "UserData.bytes"); }
  // Effects started since the last Quiet, by clip path.
  int Sounding(const std::string& clip) {
    int n = 0;
    for (auto* child : e.Find("Statics/Sound").Children()) {
      auto* source = child->GetComponent<engine::AudioSource>();
      // Each condition adds 0 or 1. The name is tested first so that other children are passed
      // over, and the clip is tested before its path is read.
      n += child->Name() == "SE" && source->IsPlaying() && source->Clip() && source->Clip()->Path() == clip;
    }
    return n;
  }
  // Lets every sound end.
  void Quiet() { e.Step(180); }
  // The title's mark for a newly released character, read to see that the dialog's changes reach
  // the title.
  bool Badge() { return Ui().CtrlButton().ImageNewOjisan()->ActiveSelf(); }

  // Declared before the engine, so it captures from the engine's start and outlives it.
  engine::LogCapture log;
  testing_support::TestEngine e;
  UIDialogDebug* dialog = nullptr;
};

TEST_F(UIDialogDebugTest, InitFillsTheReadoutsAndHidesTheAdsButton) {
  // The count of 14 appears in the label, while the three readouts for old values show 0, as this
  // record brings none.
  Open(Fixture(14, {1, 2, 3, 4}));
  EXPECT_EQ(Label("Title"), "デバッグ");
  EXPECT_EQ(Label("Version"), "ver" + e->GetDevice().Version());
  EXPECT_EQ(Label("Count"), "怒られた回数:14");
  EXPECT_EQ(Label("BigObasan/Label"), "でかおばさん抽選");
  EXPECT_EQ(Label("Obasan/Label"), "おばさん抽選");
  EXPECT_EQ(Label("HitFiexd/Label"), "あたり\n抽選");
  EXPECT_EQ(Label("OldAngryCount"), "旧怒られた回数：0");
  EXPECT_EQ(Label("OldSelectedOjisan"), "旧選択中おじさん：0");
  EXPECT_EQ(Label("OldReadAngryCount"), "旧ReadAngryCount：0");
  EXPECT_FALSE(e.Find(std::string(kDialog) + "Ads").ActiveSelf());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(UIDialogDebugTest, CountButtonsAddReleaseWhatTheCountReachesAndSaveWithTheGridChoice) {
  Open(Fixture(14, {1, 2, 3, 4}));
  // The title's grid-size choice changes under the dialog; every save of the dialog stores it.
  Ui().CtrlGridSize().ButtonGrids()[0]->Button().button->Click();
  // Taken after the grid click, so that only events sent by the dialog's buttons could raise it.
  const size_t events = e.Analytics().Events().size();
  ASSERT_FALSE(Badge());

  Tap("AddCount1");
  EXPECT_EQ(Sounding("Audio/SE/Tap"), 1);
  // 14 + 1 = 15 releases character 5, which raises the flag and the title's badge. The stored row
  // was 3 and is now 0, the button clicked on the title, so the save took the title's current
  // choice.
  User saved = Saved();
  EXPECT_EQ(saved.AngryCount, 15);
  EXPECT_EQ(saved.ReleaseOjisanList, (Ids{1, 2, 3, 4, 5}));
  EXPECT_TRUE(saved.NewFlag);
  EXPECT_EQ(saved.SelectedRow, 0);
  EXPECT_EQ(Label("Count"), "怒られた回数:15");
  EXPECT_TRUE(Badge());

  Tap("AddCount10");
  // 15 + 10 = 25 adds character 6 and nothing more.
  EXPECT_EQ(Saved().AngryCount, 25);
  EXPECT_EQ(Saved().ReleaseOjisanList, (Ids{1, 2, 3, 4, 5, 6}));
  // 125 passes the thresholds 40, 60 and 90 at once: all three in one step, in list order.
  Tap("AddCount100");
  saved = Saved();
  EXPECT_EQ(saved.AngryCount, 125);
  EXPECT_EQ(saved.ReleaseOjisanList, (Ids{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(e.Analytics().Events().size(), events) << "the dialog sends no events";
  // Adding to the count must leave the three debug flags alone.
  EXPECT_FALSE(saved.IsBigObasan || saved.IsObasan || saved.HitFiexd);
}

TEST_F(UIDialogDebugTest, CountButtonsStopAtTheLargestCountInsteadOfWrapping) {
  const int32_t max = std::numeric_limits<int32_t>::max();
  // Adding 100 would pass the largest value by 50. All nine count characters are released already,
  // so no unlock takes part.
  Open(Fixture(max - 50, {1, 2, 3, 4, 5, 6, 7, 8, 9}));
  Tap("AddCount100");
  EXPECT_EQ(Saved().AngryCount, max);
  // At the limit a further tap changes nothing.
  Tap("AddCount1");
  EXPECT_EQ(Saved().AngryCount, max);
  EXPECT_EQ(Label("Count"), "怒られた回数:2147483647");
}

// Counts at the ends of their range, read from the file (repaired at load) or set in memory
// (as nothing in the game sets them), through the three count buttons.
struct CountCase {
  const char* name;
  // What is stored before the title opens; it always fits 32 bits, since the test casts it down.
  int64_t count;
  // True sends the record through the file, false through the cache's Save.
  bool inFile;
  int64_t shown;  // after the load
  int64_t added;  // after +1, +10 and +100
};
// The limits are widened to 64 bits so that sums on them in the table cannot overflow.
constexpr int64_t kMinCount = std::numeric_limits<int32_t>::min();
constexpr int64_t kMaxCount = std::numeric_limits<int32_t>::max();

class UIDialogDebugCountsTest : public UIDialogDebugTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(UIDialogDebugCountsTest, CountsAtTheEndsOfTheRangeAddWithoutOverflow) {
  const CountCase& c = GetParam();
  // Every count character is released beforehand, so the taps change the count and unlock nothing.
  Open(Fixture(static_cast<int32_t>(c.count), {1, 2, 3, 4, 5, 6, 7, 8, 9}), c.inFile);
  EXPECT_EQ(Label("Count"), "怒られた回数:" + std::to_string(c.shown));
  // The three taps add 1 + 10 + 100 = 111.
  for (const char* button : {"AddCount1", "AddCount10", "AddCount100"}) Tap(button);
  // Read from the running game's record, not from the file, because a fresh load would repair a
  // negative count and hide it.
  EXPECT_EQ(AppCacheManager::Instance()->User().AngryCount, c.added);
  EXPECT_EQ(Label("Count"), "怒られた回数:" + std::to_string(c.added));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// A negative count in a file is repaired to 0 and ends at 111. The same -1 set in memory stays and
// ends at 110, and the smallest value simply rises by 111. The largest stays put either way. The
// names become part of the test names, which allow no spaces.
INSTANTIATE_TEST_SUITE_P(Range, UIDialogDebugCountsTest,
                         ::testing::Values(CountCase{"SmallestInFile", kMinCount, true, 0, 111},
                                           CountCase{"MinusOneInFile", -1, true, 0, 111},
                                           CountCase{"LargestInFile", kMaxCount, true, kMaxCount, kMaxCount},
                                           CountCase{"SmallestInMemory", kMinCount, false, kMinCount, kMinCount + 111},
                                           CountCase{"MinusOneInMemory", -1, false, -1, 110},
                                           CountCase{"LargestInMemory", kMaxCount, false, kMaxCount, kMaxCount}),
                         [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

TEST_F(UIDialogDebugTest, TheFlagTogglesFlipTheStoredFlagAndTheirLabelsAndOnlyTheObasanOnesSound) {
  Open(Fixture(14, {1, 2, 3, 4}));
  struct Case {
    const char* button;
    // A pointer to the member lets one loop check three different flags of the record.
    bool User::*flag;
    const char* on;
    const char* off;
    // Tap sounds expected from one press: one for the two Obasan buttons, none for HitFiexd, which
    // is silent.
    int taps;
  };
  for (const Case& c : {Case{"BigObasan", &User::IsBigObasan, "でかおばさん確定", "でかおばさん抽選", 1},
                        Case{"Obasan", &User::IsObasan, "おばさん確定", "おばさん抽選", 1},
                        Case{"HitFiexd", &User::HitFiexd, "あたり左上\n固定", "あたり\n抽選", 0}}) {
    SCOPED_TRACE(c.button);
    Tap(c.button);
    EXPECT_EQ(Sounding("Audio/SE/Tap"), c.taps);
    EXPECT_TRUE(Saved().*c.flag);
    EXPECT_EQ(Label(std::string(c.button) + "/Label"), c.on);
    // Ends the first tap's sound, so it cannot be counted in the next case.
    Quiet();
    Tap(c.button);
    EXPECT_FALSE(Saved().*c.flag);
    EXPECT_EQ(Label(std::string(c.button) + "/Label"), c.off);
    Quiet();
  }
  // Six taps on the toggles have saved the record six times without touching the count.
  EXPECT_EQ(Saved().AngryCount, 14);
}

TEST_F(UIDialogDebugTest, ReleaseAllAppendsTheMissingCharactersOfItsKindAndRebuildsTheTypeRow) {
  // Character 11 is released already, so the ad button has only 10 and 12 left to add.
  Open(Fixture(3, {1, 2, 3, 11}));
  Tap("ReleaseAd");
  User saved = Saved();
  // Missing ids go to the end, so 11 keeps its place before 10 and nothing is sorted or doubled.
  EXPECT_EQ(saved.ReleaseOjisanList, (Ids{1, 2, 3, 11, 10, 12}));
  EXPECT_FALSE(saved.NewFlag) << "the ad variant leaves the flag";
  // The rebuilt type row still has the stored choice, 1, selected.
  EXPECT_EQ(Ui().CtrlType().TypeNo(), 1);

  Tap("Release");
  saved = Saved();
  // The count is only 3, so characters 4 to 9 are released without regard to their thresholds.
  EXPECT_EQ(saved.ReleaseOjisanList, (Ids{1, 2, 3, 11, 10, 12, 4, 5, 6, 7, 8, 9}));
  EXPECT_TRUE(saved.NewFlag);

  // Nothing left to append: the flag is still set.
  User cleared = saved;
  // The flag is cleared in the game's own record, so only the next tap can have set it again.
  cleared.NewFlag = false;
  AppCacheManager::Instance()->Local().User().Save(cleared);
  Tap("Release");
  EXPECT_EQ(Saved().ReleaseOjisanList, saved.ReleaseOjisanList);
  EXPECT_TRUE(Saved().NewFlag);
}

TEST_F(UIDialogDebugTest, DeleteWritesANewPlayersRecordThatTheTitlesLaterSaveKeeps) {
  Open(Fixture(30, {1, 2, 3, 4, 5, 6}));
  // A flag and a changed count are stored first, to give Delete something more to clear.
  Tap("BigObasan");
  Tap("AddCount1");
  ASSERT_TRUE(Saved().IsBigObasan);
  Tap("Delete");
  // Init makes the record of a new player, and Delete must leave exactly that in the file.
  User expected;
  expected.Init();
  EXPECT_EQ(Saved(), expected);
  EXPECT_EQ(Label("Count"), "怒られた回数:0");
  EXPECT_EQ(Label("BigObasan/Label"), "でかおばさん抽選");
  EXPECT_FALSE(Badge());
  EXPECT_EQ(Ui().CtrlGridSize().GridNo(), 1) << "the grid-size row is back on its second button";
  // The type row returns to its first button, although the fixture had stored the second.
  EXPECT_EQ(Ui().CtrlType().TypeNo(), 0);

  // The title leaves: what it saves is the new record with the rows' choices.
  dialog->Out();
  // The title takes taps again only after the dialog is hidden and the event system is back.
  ASSERT_TRUE(e.StepUntil([this] { return !dialog->Owner().ActiveSelf() && e.Find("EventSystem").ActiveSelf(); }));
  Ui().CtrlGridSize().ButtonGrids()[2]->Button().button->Click();
  // Leaving for this screen makes the title save. If the title still worked on the record from
  // before Delete, the old count and characters would return to the file here.
  e.Tap("Title/UICanvas/TitleUi/Buttons/HowTo");
  // The grid choice made after the deletion is the one difference from a new record.
  expected.SelectedRow = 2;
  EXPECT_EQ(Saved(), expected);
}

TEST_F(UIDialogDebugTest, LanguageCyclesJapaneseEnglishGermanAndReappliesTheTitlesTexts) {
  Open(Fixture(14, {1, 2, 3, 4}));
  // Reads the title's start button afresh on each call, to follow its text through the language
  // changes.
  auto start = [this] { return Ui().CtrlButton().ButtonStart().text->GetText(); };
  const std::string japanese = start();
  struct Step {
    AppConst::Language language;
    const char* title;
  };
  // The game starts in Japanese, so three taps go once round the cycle and end where they began.
  for (const Step& s : {Step{AppConst::Language::English, "Debug"}, Step{AppConst::Language::German, "Debug"},
                        Step{AppConst::Language::Japanese, "デバッグ"}}) {
    Tap("ChangeLanguage");
    EXPECT_EQ(AppLocalizeManager::Instance()->CurrentLanguage(), s.language);
    EXPECT_EQ(Label("Title"), s.title);
    // Compared with the current string table, so this fails if the language changes but the
    // title's texts are not set again.
    EXPECT_EQ(start(), AppLocalizeManager::Instance()->StringDataList()->title.start);
  }
  EXPECT_EQ(start(), japanese);
  // Chinese is not a step of the cycle; from there the next language is English.
  EXPECT_EQ(UIDialogDebug::NextLanguage(AppConst::Language::Chinese), AppConst::Language::English);
  EXPECT_EQ(Saved().AngryCount, 14) << "the choice is not stored";
}

TEST_F(UIDialogDebugTest, CloseSoundsBackAndHidesTheDialogThenRunsTheFinishAction) {
  Open(Fixture(14, {1, 2, 3, 4}));
  int finished = 0;
  // Counts how often the finish action runs; it is awaited below because closing takes frames.
  dialog->SetActonOutFinish([&finished] { ++finished; });
  Tap("Close");
  EXPECT_EQ(Sounding("Audio/SE/Back"), 1);
  ASSERT_TRUE(e.StepUntil([&finished] { return finished == 1; }));
  // By the time the finish action has run, the dialog is hidden and input is back on.
  EXPECT_FALSE(dialog->Owner().ActiveSelf());
  EXPECT_TRUE(e.Find("EventSystem").ActiveSelf());
}

TEST_F(UIDialogDebugTest, InitIsRefusedWithoutTheTitlesTextRefreshOrImageRule) {
  // Open has already initialised the dialog successfully, so the two log entries counted below
  // come from the refused calls.
  Open(Fixture(14, {1, 2, 3, 4}));
  // Each call lacks one of the two functions and must fail on that alone, with a message of its
  // own.
  EXPECT_FALSE(dialog->Init(&Ui(), nullptr, &TitleManager::GetSpriteList));
  EXPECT_FALSE(dialog->Init(&Ui(), [] {}, nullptr));
  EXPECT_EQ(log.Count("the developer dialog needs"), 2);
}

}  // namespace
