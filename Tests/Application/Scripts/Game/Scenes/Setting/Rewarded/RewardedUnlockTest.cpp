/*
 * Follows the offer to unlock an ad-locked character by watching a rewarded ad, from the tap on
 * his card to the saved record. A test scripts how the ad loads before the screen is entered and,
 * where an ad is shown, how that ends before Yes is tapped, then steps frames until the dialog
 * settles. The outcome is read from several places that must agree: the record in memory, the
 * record in the file, the analytics lines, the card itself and the number of ads requested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Application/Scripts/Game/System/App/AppAdsManager.h"
#include "Tests/Application/Scripts/Game/Scenes/Setting/SettingScreen.h"

namespace {

using ads::AdKind;
using ads::LoadAnswer;
using ads::ShowAnswer;
using ads::ShowEvent;
using ads::Timing;
using setting_test::SettingScreen;
using Ids = std::vector<int32_t>;

constexpr const char* kDialog = "Setting/UICanvas/UIDialogAds";
constexpr const char* kYes = "Setting/UICanvas/UIDialogAds/Panel/Yes";
constexpr const char* kNo = "Setting/UICanvas/UIDialogAds/Panel/No";
// The whole analytics line for an unlock of 10, compared for equality. It carries his name, not
// his id.
const std::string kOpened = "user_progress open_ojisan=\"まゆげ社長\"";

// The collection screen on the fixture cast with the ads singleton's consent through; 10 is
// ad-locked, 1 is the selected character.
class RewardedUnlock : public SettingScreen {
 public:
  // The order matters. The load answer is scripted before Enter so that it is in place when the
  // screen asks for an ad, and the selection is set before Enter because Enter saves the record
  // and then opens the screen.
  explicit RewardedUnlock(LoadAnswer load) {
    EXPECT_TRUE(e.StepUntil([] { return AppAdsManager::Instance() && AppAdsManager::Instance()->IsRequestAds(); }, 60));
    e.Ads().ScriptLoad(AdKind::Rewarded, load);
    Record().SelectedOjisan = 1;
    Enter();
  }
  bool InputOn() { return e.Find("EventSystem").ActiveSelf(); }
  engine::Object* Dialog() { return e->FindByPath(kDialog); }
  // The active flag alone is not enough: the EventSystem must be on as well, so a wait on this
  // ends once input is accepted. Before the first opening there is no dialog object, and both this
  // and DialogHidden are false.
  bool DialogOpen() { return Dialog() && Dialog()->ActiveSelf() && InputOn(); }
  bool DialogHidden() { return Dialog() && !Dialog()->ActiveSelf() && InputOn(); }
  bool YesInteractable() { return Manager().UiDialogAds()->ButtonYes().button->Interactable(); }
  // Taps the ad-locked node and waits for the dialog to have opened.
  void Open() {
    TapNode(10);
    EXPECT_TRUE(e.StepUntil([this] { return DialogOpen(); }, 120));
  }
  int RewardedLoads() {
    int n = 0;
    for (const auto& r : e.Ads().Requests()) n += r.kind == AdKind::Rewarded;
    return n;
  }
  int Opened() {
    int n = 0;
    for (const auto& line : e.Analytics().Lines()) n += line == kOpened;
    return n;
  }
  bool Released(const Cache::Local::User& user) { return user.IsReleaseOjisan(10); }
};

TEST(RewardedUnlockTest, EveryWayAnAdCanEndUnlocksAtMostOnceClosesTheDialogAndLoadsANewAd) {
  struct Case {
    const char* name;
    LoadAnswer load;
    std::optional<ShowAnswer> show;  // none: Yes cannot start one
    int yesTaps;
    bool unlocked;
  };
  const LoadAnswer loaded = LoadAnswer::Success().At(Timing::OnMainLoop(1));
  // The rows differ in how the ad ends and on which thread it reports. The doubled events check
  // that a second reward adds nothing, and the later answer in the two-tap row leaves time for the
  // second tap before the ad reports.
  const Case cases[] = {
      {"reward, then close", loaded, ShowAnswer::RewardThenClose().At(Timing::OnMainLoop(2)), 1, true},
      {"closed before the reward", loaded, ShowAnswer::CloseWithoutReward().At(Timing::OnMainLoop(2)), 1, false},
      {"the show fails", loaded, ShowAnswer::Failure().At(Timing::OnMainLoop(2)), 1, false},
      {"the service cannot show its ad", LoadAnswer::Success().At(Timing::OnMainLoop(1)).NotShowable(), std::nullopt, 1, false},
      {"reward and close twice in one frame", loaded,
       ShowAnswer::Events({ShowEvent::Reward, ShowEvent::Closed, ShowEvent::Reward, ShowEvent::Closed}).At(Timing::OnMainLoop(2)), 1,
       true},
      {"Yes tapped again before the ad covers the screen", loaded, ShowAnswer::RewardThenClose().At(Timing::OnMainLoop(4)), 2, true},
      {"the reward and the close from the service's own thread", loaded, ShowAnswer::RewardThenClose().At(Timing::OnWorker(1)), 1,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case boots its own game, so an unlock in one row does not carry over to the next.
    RewardedUnlock s(c.load);
    s.e.Step(2);
    s.Open();
    ASSERT_TRUE(s.YesInteractable()) << "the ad had loaded when the dialog opened";
    if (c.show) s.e.Ads().ScriptShow(AdKind::Rewarded, *c.show);
    // Counted before Yes, so the difference afterwards is what the show and the close requested.
    const int loads = s.RewardedLoads();
    for (int i = 0; i < c.yesTaps; ++i) s.e.Tap(kYes);
    ASSERT_TRUE(s.e.StepUntil([&] { return s.DialogHidden(); }, 120)) << "every close closes the dialog";
    // Two more frames let repeated or late events land before anything is counted.
    s.e.Step(2);

    EXPECT_EQ(s.RewardedLoads(), loads + 1) << "one new ad after the close";
    EXPECT_EQ(s.Released(s.Record()), c.unlocked);
    EXPECT_EQ(s.Released(s.Saved()), c.unlocked) << "saved at the unlock";
    EXPECT_EQ(s.Opened(), c.unlocked ? 1 : 0);
    const auto& list = *s.Record().ReleaseOjisanList;
    // Counting instead of searching catches a duplicate: a reward handled twice would leave 10 in
    // the list two times.
    EXPECT_EQ(std::count(list.begin(), list.end(), 10), c.unlocked ? 1 : 0);
    if (c.unlocked) {
      EXPECT_EQ(list.back(), 10) << "appended at the end";
    }
    setting_test::NodeOjisan& node = *s.Node(10);
    EXPECT_EQ(node.LabelOpen()->Owner().ActiveSelf(), !c.unlocked);
    EXPECT_EQ(node.ButtonOjisan().buttonImage->GetColor(), c.unlocked ? engine::Color(1, 1, 1, 1) : engine::Color(0, 0, 0, 1));
    EXPECT_EQ(node.Owner().Parent(), s.Manager().SettingUi()->CtrlMiddle().CtrlReleaseAd().CtrlNodes()) << "in place";
    // Unlocking is not selecting: 1 keeps the marker until 10 is tapped below.
    EXPECT_TRUE(s.Node(1)->SelectedOjisan()->ActiveSelf()) << "the marker does not move";

    // The same tap now tells the two outcomes apart: a released character is selected and speaks,
    // a locked one brings the dialog back. The space after the clip path comes from Sounding,
    // which adds one after each name.
    s.TapNode(10);
    s.e.Step();
    if (c.unlocked) {
      EXPECT_TRUE(node.SelectedOjisan()->ActiveSelf()) << "released: selectable at once";
      EXPECT_EQ(s.Sounding(), "Audio/Ojisan/OjisanVoices_10/select ");
    } else {
      EXPECT_TRUE(s.e.StepUntil([&] { return s.DialogOpen(); }, 60)) << "still ad-locked: the offer again";
    }
    EXPECT_EQ(s.log.Count(engine::LogLevel::Error), 0);
  }
}

TEST(RewardedUnlockTest, AnAdNotLoadedWhenTheDialogOpensLeavesYesDisabledUntilTheNextOpening) {
  // The delay of 40 keeps the ad unloaded while the dialog opens; the Step(50) further down then
  // carries it past its answer.
  RewardedUnlock s(LoadAnswer::Success().At(Timing::OnMainLoop(40)));
  engine::Button& card = *s.Node(10)->ButtonOjisan().button;
  // Click calls the button directly instead of tapping a point on the screen, so the loading
  // overlay cannot swallow the repeats. Two clicks fall in the first frame and one after a step,
  // all while the dialog is being made.
  card.Click();
  EXPECT_TRUE(AppSceneCommon::Instance()->Loading()->IsShown()) << "the overlay while the dialog is made";
  card.Click();
  s.e.Step();
  card.Click();
  ASSERT_TRUE(s.e.StepUntil([&] { return s.DialogOpen(); }, 120));
  EXPECT_FALSE(AppSceneCommon::Instance()->Loading()->IsShown());
  // The children are counted by name because a lookup by path returns a single object and would
  // hide a second dialog.
  int dialogs = 0;
  for (const engine::Object* child : s.e.Find("Setting/UICanvas").Children()) dialogs += child->Name() == "UIDialogAds";
  EXPECT_EQ(dialogs, 1) << "a double tap while it was being made made one";

  EXPECT_FALSE(s.YesInteractable());
  EXPECT_EQ(s.Manager().UiDialogAds()->ButtonYes().buttonImage->GetColor(), UIDialogAds::DisabledTint) << "and looks it";
  s.e.Tap(kYes);
  s.e.Step(50);
  EXPECT_EQ(s.Manager().AdsMobRewardAd()->Status(), AdsBase::LoadStatus::Success) << "loaded meanwhile";
  EXPECT_FALSE(s.YesInteractable()) << "decided once per opening";
  EXPECT_TRUE(s.DialogOpen()) << "Yes did nothing";

  // Closing with No requests nothing, so the ad that loaded while the dialog was open is still
  // there at the next opening, and Yes is enabled then.
  s.e.Tap(kNo);
  EXPECT_NE(s.Sounding().find("Audio/SE/Back"), std::string::npos);
  ASSERT_TRUE(s.e.StepUntil([&] { return s.DialogHidden(); }, 60));
  EXPECT_EQ(s.RewardedLoads(), 1) << "No keeps the ad";
  s.TapNode(10);
  EXPECT_TRUE(s.Dialog()->ActiveSelf()) << "made once: later taps open it at once";
  EXPECT_FALSE(AppSceneCommon::Instance()->Loading()->IsShown());
  ASSERT_TRUE(s.e.StepUntil([&] { return s.DialogOpen(); }, 60));
  EXPECT_TRUE(s.YesInteractable());
  EXPECT_FALSE(s.Released(s.Record()));
}

TEST(RewardedUnlockTest, TheDialogsBackdropTakesTheTapsMeantForTheList) {
  RewardedUnlock s(LoadAnswer::Success().At(Timing::OnMainLoop(1)));
  s.Open();
  // TapNode aims at the centre of the card of 2 as laid out behind the dialog. The marker staying
  // on 1 and the silence show that the card did not receive the tap.
  s.TapNode(2);
  s.e.Step();
  EXPECT_FALSE(s.Node(2)->SelectedOjisan()->ActiveSelf());
  EXPECT_TRUE(s.Node(1)->SelectedOjisan()->ActiveSelf());
  EXPECT_EQ(s.Sounding(), "");
  EXPECT_TRUE(s.DialogOpen());
}

TEST(RewardedUnlockTest, LeavingWithAnAdOnItsWayUnlocksNothingEvenWhenTheReleasedAdStillReports) {
  RewardedUnlock s(LoadAnswer::Success().At(Timing::OnMainLoop(1)));
  s.Open();
  // The answer is set at 6 so that back can be tapped first, and EvenAfterDestroy makes the ad
  // report although the screen that asked for it has gone.
  s.e.Ads().ScriptShow(AdKind::Rewarded, ShowAnswer::RewardThenClose().At(Timing::OnMainLoop(6)).EvenAfterDestroy());
  s.e.Tap(kYes);
  s.e.Tap(setting_test::kBack);
  ASSERT_TRUE(s.e.StepUntil([] { return AppSceneTitle::Instance() && !SettingScreen::Changing(); }));
  // Ten frames outlast the delay of 6, so the late reward and close have been reported before the
  // record is checked.
  s.e.Step(10);
  EXPECT_FALSE(s.Released(s.Record()));
  EXPECT_FALSE(s.Released(s.Saved()));
  EXPECT_EQ(s.Opened(), 0);
  EXPECT_EQ(s.log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
