/*
 * Drives the ad dialog with simulated taps in a booted game. The fixture creates it from its
 * prefab under the title's UI canvas, Open shows it and waits until input is on, and Tap presses a
 * control by its path below the dialog and then runs a frame. The actions handed to the dialog
 * leave notes, and the tests compare those notes in order, so a tap that should do nothing shows
 * up as a missing entry.
 */
#include "Application/Scripts/Game/System/UI/Dialog/UIDialogAds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Application/Scripts/Game/System/App/AppConst/AppConst.h"
#include "Application/Scripts/Game/System/App/AppResourceManager.h"
#include "Tests/Application/Support/BootedGame.h"

namespace {

using Events = std::vector<std::string>;

// The dialog made from its template under the stand-in title's UI canvas.
class UIDialogAdsTest : public game_test::BootedGame {
 protected:
  UIDialogAdsTest() {
    parent = game_test::TitleRoot::Instance()->GetCanvas(AppScene::Layer::UI);
    engine::Object* made = AppResourceManager::Instance()->CreatePrefab(AppConst::Path::Prefab::Dialog::Ads, parent);
    // A failed creation or a missing component leaves null, which the first test asserts against
    // before it uses the dialog.
    dialog = made ? made->GetComponent<UIDialogAds>() : nullptr;
    path = parent->Path() + "/UIDialogAds";
  }
  void Open() {
    dialog->In(nullptr);
    // Allows at most 60 frames for input to come on, so the taps that follow can reach the
    // buttons.
    EXPECT_TRUE(e.StepUntil([&] { return InputOn(); }, 60));
  }
  void Tap(const std::string& below) {
    e.Tap(path + "/" + below);
    e.Step();
  }

  engine::Object* parent = nullptr;
  UIDialogAds* dialog = nullptr;
  std::string path;
};

TEST_F(UIDialogAdsTest, TheButtonsRunTheActionsSetAtTheMomentOfTheClick) {
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->Owner().ActiveSelf()) << "made hidden";
  Open();
  Tap("Panel/Yes");
  Tap("Panel/No");
  EXPECT_TRUE(Noted().empty()) << "no action set: nothing";
  dialog->SetActonYes([this] { Note("yes 1"); });
  dialog->SetActonNo([this] { Note("no"); });
  Tap("Panel/Yes");
  // Replaced after the button has already been clicked once: "yes 2" can only be noted if the
  // click looks up the action at that moment.
  dialog->SetActonYes([this] { Note("yes 2"); });
  Tap("Panel/Yes");
  Tap("Panel/No");
  dialog->InteractableButtonYes(false);
  EXPECT_EQ(dialog->ButtonYes().buttonImage->GetColor(), UIDialogAds::DisabledTint) << "looks disabled";
  Tap("Panel/Yes");
  dialog->InteractableButtonYes(true);
  EXPECT_EQ(dialog->ButtonYes().buttonImage->GetColor(), (engine::Color{1, 1, 1, 1}));
  // The button is enabled again here, yet the tap after this call adds no note: the expected list
  // ends with "no".
  dialog->aaa();
  Tap("Panel/Yes");
  Events actions;
  // Drops everything up to the first space of a note and keeps the text the action wrote.
  for (const auto& n : Noted()) actions.push_back(n.substr(n.find(' ') + 1));
  EXPECT_EQ(actions, (Events{"yes 1", "yes 2", "no"}));
  dialog->SetActiveButtonNo(false);
  EXPECT_FALSE(e.Find(path + "/Panel/No").ActiveSelf());
  dialog->SetActiveButtonYes(false);
  EXPECT_FALSE(e.Find(path + "/Panel/Yes").ActiveSelf());
}

TEST_F(UIDialogAdsTest, TextsFitTheirBoxesAndOnlyShrink) {
  engine::Text* text = dialog->Text();
  dialog->SetText("?");
  EXPECT_FLOAT_EQ(text->Owner().LocalScale().x, 1.0f);
  std::string wide;
  // Sets the text directly, past the dialog's own fitting, until it is more than twice as wide as
  // its box. The fitted scale must then be below 0.5: a box of 300 and a text of 750 would give
  // 0.4.
  while (text->PreferredWidth() <= 2 * text->Owner().Rect().sizeDelta.x) {
    wide += "ふつうのおじさん";
    text->SetText(wide);
  }
  dialog->SetText(wide);
  EXPECT_NEAR(text->Owner().LocalScale().x, text->Owner().Rect().sizeDelta.x / text->PreferredWidth(), 1e-6);
  dialog->SetTextButtonYes(wide);
  engine::Text* yes = dialog->ButtonYes().text.Get();
  EXPECT_EQ(yes->GetText(), wide);
  EXPECT_LT(yes->Owner().LocalScale().x, 1.0f);
  dialog->SetTextButtonNo("No");
  EXPECT_FLOAT_EQ(dialog->ButtonNo().text->Owner().LocalScale().x, 1.0f);
}

TEST_F(UIDialogAdsTest, InAndOutRunTheirActionsAroundTheAnimations) {
  // The expected "shown 0" pins the order: this action runs before the dialog is activated.
  dialog->SetActonOnIn([this] { Note(std::string("on in, shown ") + (dialog->Owner().ActiveSelf() ? "1" : "0")); });
  dialog->SetActonOnOut([this] { Note("on out"); });
  dialog->SetActonOutFinish([this] {
    Note(std::string("out finished, shown ") + (dialog->Owner().ActiveSelf() ? "1" : "0") + ", input " + (InputOn() ? "1" : "0"));
  });
  Open();
  dialog->Out();
  EXPECT_FALSE(InputOn()) << "input is off while \"Out\" plays";
  e.StepUntil([&] { return Noted().size() == 3; }, 60);
  Events actions;
  for (const auto& n : Noted()) actions.push_back(n.substr(n.find(' ') + 1));
  EXPECT_EQ(actions, (Events{"on in, shown 0", "on out", "out finished, shown 0, input 1"}));
}

TEST_F(UIDialogAdsTest, TheOpenDialogLeavesTheHeadersBackButtonWithinReach) {
  common->Main()->CtrlHeader()->SetActive(true);
  common->Main()->ButtonBack = [this] { Note("back"); };
  Open();
  e.Tap(common->GetCanvas(AppScene::Layer::Main)->Path() + "/CommonMain/Header/Back");
  e.Step();
  // Stops the test when there is no note, since the next line reads the first one.
  ASSERT_EQ(Noted().size(), 1u);
  EXPECT_NE(Noted()[0].find("back"), std::string::npos);
}

}  // namespace
