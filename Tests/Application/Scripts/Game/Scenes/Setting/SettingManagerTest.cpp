/*
 * Tests the collection screen from entry to back: which characters it lists and in what state,
 * what it writes to the save file and when, and the numbers in its unlock texts. The fixture sets
 * the record in memory after the boot. Enter then saves it and opens the screen through the
 * title's button, so changes to the record must come before Enter. Saves are checked in two ways:
 * Saved compares the content, while the raw bytes of the file tell whether a write happened at
 * all.
 */
#include "Application/Scripts/Game/Scenes/Setting/SettingManager.h"

#include <gtest/gtest.h>

#include <limits>

#include "Application/Scripts/Game/System/App/AppLocalizeManager.h"
#include "Tests/Application/Scripts/Game/Scenes/Setting/SettingScreen.h"

// Named as well, so that in a unity build its helpers stay apart from other files' ones.
namespace setting_manager_test {
namespace {

using setting_test::Character;
using setting_test::NodeOjisan;
using setting_test::SettingScreen;
using Ids = std::vector<int32_t>;

// The ids follow the order of the children, so comparing them checks the order on the screen as
// well as the membership. Children without the node component are skipped.
Ids IdsIn(const engine::Object* container) {
  Ids ids;
  for (const engine::Object* child : container->Children()) {
    if (auto* node = child->GetComponent<setting_test::NodeOjisan>()) ids.push_back(node->OjisanId());
  }
  return ids;
}

// A record with 2 angry reactions, the ad-locked 11 already released, and the count-locked 4
// selected: a marker on a locked character.
class SettingFlow : public ::testing::Test, public SettingScreen {
 protected:
  SettingFlow() {
    // These reach the file only when Enter saves the record. With 2 reactions the thresholds 5 and
    // 9 of the fixture cast leave 3 and 7 to go.
    Record().AngryCount = 2;
    Record().ReleaseOjisanList = Ids{1, 2, 11};
    Record().SelectedOjisan = 4;
    Record().NewFlag = true;
  }
  // Leaves the record as the boot made it, so none of the values above apply to a test with its
  // own cast.
  SettingFlow(const std::vector<Character>& cast) : SettingScreen(cast) {}
};

TEST_F(SettingFlow, TheListShowsEveryListedCharacterInHisSectionAndState) {
  // One entry for each frame of the scene change in which the list existed. The check for an empty
  // vector keeps the loop below from passing without having looked at a single frame.
  const std::vector<float> scales = Enter();
  ASSERT_FALSE(scales.empty());
  for (float s : scales) EXPECT_EQ(s, 0.0f) << "hidden while the screen loads";
  auto& ui = *Manager().SettingUi();
  EXPECT_EQ(ui.Owner().LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(ui.CtrlMiddle().Scroller()->VerticalNormalizedPosition(), 1.0f);

  auto& num = ui.CtrlMiddle().CtrlReleaseNum();
  auto& ad = ui.CtrlMiddle().CtrlReleaseAd();
  // Sort numbers 10, 20, 30, 30 give this order, and the tie at 30 keeps the catalogue's order, so
  // the sort has to be stable. Character 10 has the lowest number, 5, yet stays out of this
  // section.
  EXPECT_EQ(IdsIn(num.CtrlNodes()), (Ids{1, 2, 4, 5})) << "3 is not listed; 4 and 5 keep their order";
  EXPECT_EQ(IdsIn(ad.CtrlNodes()), (Ids{10, 11})) << "by open type, whatever the sort number";
  EXPECT_TRUE(ad.ActiveSelf());
  // Seven characters in the cast less the unlisted 3, as four in one section and two in the other.
  EXPECT_EQ(Manager().NodeOjisanList().size(), 6u);

  const auto& texts = AppLocalizeManager::Instance()->StringDataList()->setting;
  EXPECT_EQ(num.Label()->GetText(), texts.labelOpenAngry);
  EXPECT_EQ(ad.Label()->GetText(), texts.labelOpenAd);
  EXPECT_EQ(ui.CtrlBottom().TextCryCount()->GetText(), "怒らせた回数：2回");
  EXPECT_EQ(ui.CtrlBottom().TextRelease()->GetText(), texts.release);
  EXPECT_EQ(AppSceneCommon::Instance()->Main()->CtrlHeader()->HeaderLabel()->GetText(), texts.title);

  struct Row {
    int id;
    bool white, enabled, open;
    std::string openText, name;
    bool marker;
  };
  // A locked face is black, but only the count lock disables the button: 10 must stay tappable
  // because the tap opens its unlock dialog. 11 has the same open type and looks unlocked because
  // the record lists it as released.
  const Row rows[] = {
      {1, true, true, false, "", "ふつうのおじさん", false},
      {2, true, true, false, "", "メガネのおじさん", false},
      {4, false, false, true, "あと3回", "こんがりおじさん", true},
      {5, false, false, true, "あと7回", "ラーメン屋の大将", false},
      {10, false, true, true, texts.adOpen, "まゆげ社長", false},
      {11, true, true, false, "", "グラサンのおじさん", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    NodeOjisan& node = *Node(r.id);
    EXPECT_EQ(node.ButtonOjisan().buttonImage->GetColor(), r.white ? engine::Color(1, 1, 1, 1) : engine::Color(0, 0, 0, 1));
    EXPECT_EQ(node.ButtonOjisan().button->Enabled(), r.enabled);
    EXPECT_EQ(node.LabelOpen()->Owner().ActiveInHierarchy(), r.open);
    // The text of a hidden label is left unchecked, as it has no effect on what the player sees.
    if (r.open) {
      EXPECT_EQ(node.LabelOpen()->GetText(), r.openText);
    }
    EXPECT_EQ(node.LabelOjisan()->GetText(), r.name);
    EXPECT_EQ(node.SelectedOjisan()->ActiveInHierarchy(), r.marker);
    EXPECT_EQ(node.ButtonOjisan().buttonImage->GetSprite()->Path(), "Sprite/Ojisan/" + std::to_string(r.id) + "/face_normal");
  }
  const float content = ui.CtrlMiddle().Scroller()->Content()->Rect().computed.height;
  EXPECT_GT(content, ui.CtrlMiddle().Owner().Rect().computed.height) << "two sections of cards: the list scrolls";
  // The log capture is built before the engine, so an error during the boot counts too.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

class SettingFlowWithoutAds : public SettingFlow {
 protected:
  // All three are count-locked, with thresholds 0, 0 and 4. The boot's record has no reactions
  // yet, so character 3 has the full 4 to go.
  SettingFlowWithoutAds() : SettingFlow({{1, 10, 1, 0}, {2, 20, 1, 0}, {3, 30, 1, 4}}) {}
};

TEST_F(SettingFlowWithoutAds, NoAdLockedCharacterLeavesTheAdSectionHiddenAndTheListShorter) {
  Enter();
  auto& middle = Manager().SettingUi()->CtrlMiddle();
  EXPECT_FALSE(middle.CtrlReleaseAd().ActiveSelf());
  // Compares parents, so it covers everything drawn beside the caption, such as its ribbon, and
  // not just the text itself.
  for (const auto& item : e->UI().LayOut().items) {
    EXPECT_NE(item.graphic->Owner().Parent(), middle.CtrlReleaseAd().Label()->Owner().Parent()) << "the ad caption is not drawn";
  }
  EXPECT_EQ(IdsIn(middle.CtrlReleaseNum().CtrlNodes()), (Ids{1, 2, 3}));
  EXPECT_EQ(Node(3)->LabelOpen()->GetText(), "あと4回");
  EXPECT_LT(middle.Scroller()->Content()->Rect().computed.height, middle.Owner().Rect().computed.height) << "one row fits";
}

TEST_F(SettingFlow, EntrySavesTheClearedBadgeAndBackSavesTheChoiceWhileSelectingSavesNothing) {
  // A copy, since Record returns a reference to the live record, which the screen goes on to
  // change. Enter writes the file with NewFlag still true, so a false read back below must come
  // from the screen's own save.
  const Cache::Local::User before = Record();
  Enter();
  Cache::Local::User entry = before;
  entry.NewFlag = false;
  EXPECT_EQ(Saved(), entry) << "the selection unchanged";
  // Every save draws a new IV, so even saving an identical record changes the bytes. Equal bytes
  // later therefore prove that no save took place, which comparing records could not.
  const std::string saved = setting_test::Bytes(file);

  TapNode(5);
  EXPECT_EQ(Sounding(), "") << "a count-locked character is silent";
  EXPECT_TRUE(Node(4)->SelectedOjisan()->ActiveSelf()) << "and takes no selection";

  TapNode(2);
  EXPECT_EQ(Sounding(), "Audio/Ojisan/OjisanVoices_2/select ");
  EXPECT_FALSE(Node(4)->SelectedOjisan()->ActiveSelf());
  EXPECT_TRUE(Node(2)->SelectedOjisan()->ActiveSelf());
  // Gives the first voice time to end. Otherwise the same clip, still sounding from the first tap,
  // could satisfy the next check without being played again.
  e.Step(150);
  TapNode(2);
  EXPECT_EQ(Sounding(), "Audio/Ojisan/OjisanVoices_2/select ") << "the chosen one again: his voice again";
  TapNode(11);
  EXPECT_TRUE(Node(11)->SelectedOjisan()->ActiveSelf()) << "a released ad character is chosen like any other";
  EXPECT_EQ(setting_test::Bytes(file), saved) << "nothing saved until back";

  e.Tap(setting_test::kBack);
  // Searches instead of comparing the whole string, because the voice of 11 may still be sounding
  // on another channel.
  EXPECT_NE(Sounding().find("Audio/SE/Back"), std::string::npos);
  Cache::Local::User back = entry;
  back.SelectedOjisan = 11;
  // Read before the scene change is waited for, so the save has to happen on the press itself.
  // Comparing the whole record also shows that nothing but the selection changed.
  EXPECT_EQ(Saved(), back);
  // Counts the faces found, so the loop cannot pass by matching no image at all.
  int faces = 0;
  for (const auto& image : AppSceneCommon::Instance()->Loading()->Owner().GetComponentsInChildren<engine::Image>(true)) {
    if (image->GetSprite() && image->GetSprite()->Path().find("Ojisan") != std::string::npos) {
      EXPECT_EQ(image->GetSprite()->Path(), "Sprite/Ojisan/11/face_normal") << "the overlay shows the choice";
      ++faces;
    }
  }
  EXPECT_GT(faces, 0);
  ASSERT_TRUE(e.StepUntil([] { return AppSceneTitle::Instance() && !Changing(); }));
  EXPECT_EQ(e->GetScene("Setting"), nullptr);
}

TEST_F(SettingFlow, EnteringAndLeavingAtOnceSavesTwiceWithTheSelectionUnchanged) {
  Enter();
  const std::string atEntry = setting_test::Bytes(file);
  e.Tap(setting_test::kBack);
  EXPECT_NE(setting_test::Bytes(file), atEntry) << "written again: every save draws a new IV";
  EXPECT_EQ(Saved().SelectedOjisan, 4);
  EXPECT_FALSE(Saved().NewFlag);
  ASSERT_TRUE(e.StepUntil([] { return AppSceneTitle::Instance() && !Changing(); }));
  const std::string afterBack = setting_test::Bytes(file);
  ASSERT_TRUE(AppSceneCommon::Instance()->Main()->ButtonBack) << "the header still holds the screen's back action";
  // Calls the action directly, as the title is showing by now. It has to do nothing: no scene
  // change starts and the file keeps the bytes it had after the real back.
  AppSceneCommon::Instance()->Main()->ButtonBack();
  EXPECT_FALSE(Changing()) << "it no longer reaches the manager that is gone";
  EXPECT_EQ(setting_test::Bytes(file), afterBack);
  Enter();
  EXPECT_FLOAT_EQ(Manager().SettingUi()->CtrlMiddle().Scroller()->VerticalNormalizedPosition(), 1.0f) << "every visit starts at the top";
}

// The "more to go" of a count-locked character with the count at the ends of its range, as
// the record in memory holds it (a load brings a negative one to zero first).
TEST_F(SettingFlow, TheCountStillToGoIsRightAtTheEndsOfTheCountsRange) {
  struct Case {
    int32_t count;
    std::string four, five;
  };
  // The thresholds are 5 and 9. At the minimum, 5 + 2147483648 = 2147483653 is above the int32_t
  // maximum of 2147483647, so the subtraction needs a wider type. At the maximum, 5 - 2147483647 =
  // -2147483642, and the text is read whether or not its label is shown.
  const Case cases[] = {
      {std::numeric_limits<int32_t>::min(), "あと2147483653回", "あと2147483657回"},
      {-1, "あと6回", "あと10回"},
      {std::numeric_limits<int32_t>::max(), "あと-2147483642回", "あと-2147483638回"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    Record().AngryCount = c.count;
    Enter();
    EXPECT_EQ(Node(4)->LabelOpen()->GetText(), c.four);
    EXPECT_EQ(Node(5)->LabelOpen()->GetText(), c.five);
    // Returns to the title, where the next round's Enter finds the button it taps.
    e.Tap(setting_test::kBack);
    ASSERT_TRUE(e.StepUntil([] { return AppSceneTitle::Instance() && !Changing(); }));
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace setting_manager_test
