/*
 * Works on the title's layout without the title's manager or scene: it creates the real prefab
 * under a bare canvas and drives its two rows of choices directly. A test initialises a row with a
 * stored choice, clicks buttons and reads back the chosen index, the scale of the markers, the
 * colours and sprites of the images and the clips that are sounding. The fixture also needs a
 * resource manager, which loads the prefab and the faces, and a sound manager, whose channels
 * Sounding() inspects.
 */
#include "Application/Scripts/Game/Scenes/Title/UI/TitleUI.h"

#include <gtest/gtest.h>

#include "Application/Scripts/Game/GameComponents.h"
#include "Application/Scripts/Game/System/App/AppConst/AppConst.h"
#include "Application/Scripts/Game/System/App/AppResourceManager.h"
#include "Application/Scripts/Game/System/App/AppSound/AppSoundManager.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Content/Sprite.h"
#include "Platform/Engine/LogCapture.h"
#include "Tests/Support/TestEngine.h"

// Named as well, so that in a unity build its helpers stay apart from other files' ones.
namespace title_ui_test {
namespace {

using namespace Scripts::Game::Scenes::Title;
using testing_support::TestEngine;
using Names = std::vector<std::string>;

// The title layout from the real content, with the resource and sound managers it needs.
class TitleUITest : public ::testing::Test {
 protected:
  // Component types are registered and the resource manager is added before the prefab is created,
  // because CreatePrefab is called on that manager's Instance(). If the layout cannot be made, ui
  // stays null, which the first test reports.
  TitleUITest() {
    RegisterGameComponents(e->Components());
    engine::Object* statics = e->CreateObject("Statics");
    statics->AddComponent<AppResourceManager>();
    e->CreateObject("Sound")->AddComponent<AppSoundManager>();
    layout = AppResourceManager::Instance()->CreatePrefab(AppConst::Path::Prefab::Title::Ui, e->CreateObject("Canvas"));
    ui = layout ? layout->GetComponent<TitleUI>() : nullptr;
  }
  // Needs a layout that loaded: ui is used here without a check.
  CtrlGridSize& Grid() { return ui->CtrlGridSize(); }
  CtrlType& Type() { return ui->CtrlType(); }
  // Which markers are at full size; the others must be at scale zero.
  template <class Row>
  std::vector<int> Selected(const Row& buttons) {
    std::vector<int> on;
    for (size_t i = 0; i < buttons.size(); ++i) {
      // Each button must have a child called "On". The exact comparison is deliberate: a marker
      // caught between the two sizes fails the test and is not counted as selected.
      const float s = buttons[i]->Owner().Find("On")->LocalScale().x;
      EXPECT_TRUE(s == 0.0f || s == 1.0f) << "marker " << i << " at " << s;
      if (s == 1.0f) on.push_back(static_cast<int>(i));
    }
    return on;
  }
  // The clips of the effect channels that are sounding, in channel order.
  Names Sounding() {
    // A clip playing on two channels is listed twice, so comparing with a single name also shows
    // that it was started only once.
    Names names;
    for (auto* child : e.Find("Sound").Children()) {
      auto* source = child->GetComponent<engine::AudioSource>();
      if (child->Name() == "SE" && source && source->IsPlaying() && source->Clip()) names.push_back(source->Clip()->Path());
    }
    return names;
  }
  // The tests compare sprites by pointer, so they rely on a repeated load of one path giving the
  // same object.
  std::shared_ptr<engine::Sprite> Face(int id) {
    return AppResourceManager::LoadResource<engine::Sprite>(AppConst::Path::SpritePath::Ojisan(id, "face_normal"));
  }

  // Comes before the engine so that it is already listening when the constructor creates the
  // layout.
  engine::LogCapture log;
  TestEngine e;
  engine::Object* layout = nullptr;
  TitleUI* ui = nullptr;
};

TEST_F(TitleUITest, TheLayoutWiresEveryPanelAndButtonTheTitleReads) {
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(layout->Name(), "TitleUi");
  EXPECT_NE(ui->CtrlBox().ButtonCover().button, nullptr);
  CtrlButton& buttons = ui->CtrlButton();
  for (ButtonExt* b : {&buttons.ButtonStart(), &buttons.ButtonHowTo(), &buttons.ButtonSetting(), &buttons.ButtonAppInfo()}) {
    EXPECT_NE(b->button, nullptr);
    EXPECT_NE(b->buttonImage, nullptr);
  }
  EXPECT_NE(buttons.ButtonStart().text, nullptr);
  EXPECT_NE(buttons.ButtonSetting().text, nullptr);
  EXPECT_NE(buttons.ImageNewOjisan(), nullptr);
  EXPECT_NE(buttons.LabelNewOjisan(), nullptr);
  EXPECT_NE(ui->CtrlDebug().ButtonDebug(), nullptr);

  const Names clips{"Audio/SE/SelectNumType_09", "Audio/SE/SelectNumType_16", "Audio/SE/SelectNumType_25",
                    "Audio/SE/SelectNumType_36"};
  // An assertion and not an expectation, since the loop below indexes the buttons.
  ASSERT_EQ(Grid().ButtonGrids().size(), AppConst::GridSizes.size());
  for (size_t i = 0; i < clips.size(); ++i) {
    ButtonGrid& b = *Grid().ButtonGrids()[i];
    ASSERT_NE(b.AudioClip(), nullptr);
    EXPECT_EQ(b.AudioClip()->Path(), clips[i]);
    EXPECT_NE(b.Button().text, nullptr);
  }
  ASSERT_EQ(Type().Buttons().size(), 2u);
  // One image for the fixed character and three for the mixed cast, the same sizes as the two
  // sprite lists given to Init().
  EXPECT_EQ(Type().Buttons()[0]->ImageOjisans().size(), 1u);
  EXPECT_EQ(Type().Buttons()[1]->ImageOjisans().size(), 3u);
  EXPECT_EQ(Type().Buttons()[0]->AudioClip()->Path(), "Audio/SE/SelectShutsugenType01");
  EXPECT_EQ(Type().Buttons()[1]->AudioClip()->Path(), "Audio/SE/SelectShutsugenType02");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  // The counts above only say that something was logged; this adds the text of each line to the
  // failure and also covers the lower levels.
  for (const auto& line : log.Lines()) ADD_FAILURE() << line.text;
}

TEST_F(TitleUITest, GridInitSelectsOneButtonAndATapMovesTheSelectionWithTheButtonsOwnSound) {
  Grid().Init(2);
  EXPECT_EQ(Grid().GridNo(), 2);
  EXPECT_EQ(Selected(Grid().ButtonGrids()), std::vector<int>{2}) << "5 x 5, and only its marker";

  Grid().ButtonGrids()[0]->Button().button->Click();
  EXPECT_EQ(Grid().GridNo(), 0);
  EXPECT_EQ(Selected(Grid().ButtonGrids()), std::vector<int>{0});
  EXPECT_EQ(Sounding(), Names{"Audio/SE/SelectNumType_09"});

  // Lets the first sound run out, so the clip heard after the second click must come from that
  // click.
  e.Step(30);
  Grid().ButtonGrids()[0]->Button().button->Click();
  EXPECT_EQ(Selected(Grid().ButtonGrids()), std::vector<int>{0}) << "the selected button stays selected";
  EXPECT_EQ(Sounding(), Names{"Audio/SE/SelectNumType_09"}) << "and still plays its sound";
}

TEST_F(TitleUITest, AChoiceOutsideARowSelectsItsDefaultAndValidChoicesStayAsTheyAre) {
  struct Case {
    int32_t stored;
    int32_t grid;
    int32_t type;
  };
  // The grid row has indexes 0 to 3 and falls back to 1; the cast row has 0 and 1 and falls back
  // to 0. The same number goes to both, so 3 is valid for the grid but becomes 0 for the cast.
  for (const Case c : {Case{0, 0, 0}, Case{1, 1, 1}, Case{3, 3, 0}, Case{-1, 1, 0}, Case{4, 1, 0}, Case{99, 1, 0}}) {
    SCOPED_TRACE(c.stored);
    Grid().Init(c.stored);
    Type().Init(c.stored, {{Face(1)}, {Face(1), Face(2), Face(1)}});
    EXPECT_EQ(Grid().GridNo(), c.grid) << "index 1 is the default 4 x 4";
    EXPECT_EQ(Selected(Grid().ButtonGrids()), std::vector<int>{c.grid});
    EXPECT_EQ(Type().TypeNo(), c.type);
    EXPECT_EQ(Selected(Type().Buttons()), std::vector<int>{c.type});
  }
  // One message per rejected choice: 0 and 1 give none, 3 gives one from the cast row, and -1, 4
  // and 99 give two each, 1 + 6 = 7.
  EXPECT_EQ(log.Count("is not a button of the row"), 7);
}

TEST_F(TitleUITest, ARowInitialisedAgainPlaysOneSoundPerTap) {
  Grid().Init(1);
  // The second Init() must replace the click handlers of the first and not add to them, hence the
  // listener count of 1 below.
  Grid().Init(1);
  Type().Init(0, {{Face(1)}, {Face(1), Face(2), Face(1)}});
  Type().Init(0, {{Face(1)}, {Face(1), Face(2), Face(1)}});
  for (const auto& b : Grid().ButtonGrids()) EXPECT_EQ(b->Button().button->ListenerCount(), 1u);
  for (const auto& b : Type().Buttons()) EXPECT_EQ(b->Button().button->ListenerCount(), 1u);

  Type().Buttons()[1]->Button().button->Click();
  EXPECT_EQ(Sounding(), Names{"Audio/SE/SelectShutsugenType02"});
  EXPECT_EQ(Type().TypeNo(), 1);
  EXPECT_EQ(Selected(Type().Buttons()), std::vector<int>{1});
}

TEST_F(TitleUITest, TheCastButtonsShowTheirSpritesBrightWhenSelectedAndHalfGreyOtherwise) {
  Type().Init(1, {{Face(3)}, {Face(1), Face(2), Face(4)}});
  const auto& fixed = Type().Buttons()[0]->ImageOjisans();
  const auto& mixed = Type().Buttons()[1]->ImageOjisans();
  EXPECT_EQ(fixed[0]->GetSprite(), Face(3));
  EXPECT_EQ(mixed[0]->GetSprite(), Face(1));
  EXPECT_EQ(mixed[1]->GetSprite(), Face(2));
  EXPECT_EQ(mixed[2]->GetSprite(), Face(4));
  // Only the brightness is halved; the alpha of 1 keeps an unselected face from letting the
  // background through.
  const engine::Color half{0.5f, 0.5f, 0.5f, 1};
  EXPECT_EQ(fixed[0]->GetColor(), half) << "full opacity, half brightness";
  for (const auto& image : mixed) EXPECT_EQ(image->GetColor(), engine::Color::White());

  // One click has to recolour both buttons: the newly selected one turns white and the other one
  // grey.
  Type().Buttons()[0]->Button().button->Click();
  EXPECT_EQ(fixed[0]->GetColor(), engine::Color::White());
  for (const auto& image : mixed) EXPECT_EQ(image->GetColor(), half);
}

TEST_F(TitleUITest, ShortSpriteListsLeaveTheImagesTheyDoNotReach) {
  // The mixed button has three images but its list only one sprite, so image 0 is set and the
  // others keep what the layout gave them, which is no sprite.
  Type().Init(0, {{Face(5)}, {Face(6)}});
  const auto& mixed = Type().Buttons()[1]->ImageOjisans();
  EXPECT_EQ(mixed[0]->GetSprite(), Face(6));
  EXPECT_EQ(mixed[1]->GetSprite(), nullptr);
  // Without any lists the earlier sprites must survive, while the selection is still applied.
  Type().Init(0, {});
  EXPECT_EQ(Type().Buttons()[0]->ImageOjisans()[0]->GetSprite(), Face(5)) << "no list for the button: its image stays";
  EXPECT_EQ(Selected(Type().Buttons()), std::vector<int>{0});
}

TEST_F(TitleUITest, TheGridCaptionShrinksToItsBoxAndIsNeverEnlarged) {
  engine::Text& caption = *layout->Find("Choice/GridSize/Caption")->GetComponent<engine::Text>();
  const float box = caption.Owner().Rect().sizeDelta.x;
  Grid().SetText("ab");
  EXPECT_EQ(caption.GetText(), "ab");
  EXPECT_FLOAT_EQ(caption.Owner().LocalScale().x, 1.0f);
  // Grows the text until it is at least twice as wide as its box, so the expected scale is 0.5 or
  // less and cannot be confused with the upper bound of 1.
  std::string wide = "ab";
  while (caption.PreferredWidth() < 2 * box) caption.SetText(wide += "abab");
  Grid().SetText(wide);
  EXPECT_NEAR(caption.Owner().LocalScale().x, box / caption.PreferredWidth(), 1e-6);
  // Both axes shrink by the same factor, which keeps the shape of the letters.
  EXPECT_FLOAT_EQ(caption.Owner().LocalScale().y, caption.Owner().LocalScale().x);
  // Follows the shrunken caption on purpose: a scale of 1 here shows that the earlier factor is
  // replaced and not kept.
  Grid().SetText("");
  EXPECT_FLOAT_EQ(caption.Owner().LocalScale().x, 1.0f) << "an empty caption takes the upper bound";
}

}  // namespace
}  // namespace title_ui_test
