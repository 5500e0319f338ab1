/*
 * Plays through the how-to-play screen: the fixture boots to the title, Enter taps its button and
 * waits for the new screen, and the tests then drag the panel, tap back or switch a layer off.
 * They read the live scene, such as the panel's scale, its scroll position, where 1 is the top,
 * and the clips being played. The last test looks at each frame of the way there and back: Look
 * condenses a frame into a Seen, and a watch function strings the screens together in order.
 */
#include "Application/Scripts/Game/Scenes/HowToPlay/AppSceneHowToPlay.h"

#include <gtest/gtest.h>

#include "Application/Scripts/Game/GameComponents.h"
#include "Application/Scripts/Game/Scenes/Common/AppSceneCommon.h"
#include "Application/Scripts/Game/Scenes/Title/AppSceneTitle.h"
#include "Application/Scripts/Game/System/App/AppLocalizeManager.h"
#include "Application/Scripts/System/App/AppSceneManager.h"
#include "Application/Scripts/System/UI/TextFit.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Backend/Headless/HeadlessBackend.h"
#include "Platform/Engine/LogCapture.h"
#include "Platform/Engine/Objects/Scene.h"
#include "Platform/Engine/UI/Graphic.h"
#include "Platform/Engine/UI/UiSystem.h"
#include "Tests/Support/TestEngine.h"

namespace {

using Scripts::Game::Scenes::HowToPlay::CtrlMiddle;
using testing_support::TestEngine;

constexpr const char* kMiddle = "HowToPlay/UICanvas/HowToPlayUi/Middle";
// The back button belongs to the Common scene, so switching off a canvas of the how-to-play scene
// does not affect it.
constexpr const char* kBack = "Common/MainCanvas/CommonMain/Header/Back";

// The game booted to the title; Enter goes to how-to-play through the title's button.
class AppSceneHowToPlayTest : public ::testing::Test {
 protected:
  AppSceneHowToPlayTest() {
    RegisterGameComponents(e->Components());
    EXPECT_TRUE(e->LoadScene("Boot"));
    EXPECT_TRUE(e.StepUntil([] { return AppSceneTitle::Instance() && !Changing(); }));
  }
  static bool Changing() { return AppSceneManager::Instance()->IsChanging(); }
  // Taps the title's button and steps until the screen has started; notes the panel's scale
  // in every frame it existed before that.
  std::vector<float> Enter() {
    std::vector<float> scales;
    e.Tap("Title/UICanvas/TitleUi/Buttons/HowTo");
    EXPECT_TRUE(e.StepUntil([&] {
      // The panel does not exist until its scene is loaded, so the lookup may give null. Frames
      // after the change has ended are left out, since the panel is then meant to be visible.
      if (engine::Object* middle = e->FindByPath(kMiddle); middle && Changing()) scales.push_back(middle->LocalScale().x);
      return AppSceneHowToPlay::Instance() && !Changing();
    }));
    return scales;
  }
  // Goes through the screen's instance, so it can be used only between Enter and leaving the
  // screen.
  CtrlMiddle& Middle() { return AppSceneHowToPlay::Instance()->Manager()->HowToPlayUi()->CtrlMiddle(); }
  ::CtrlHeader& Header() { return *AppSceneCommon::Instance()->Main()->CtrlHeader(); }
  // Lists the clips playing on the SE sources, each path followed by a space. One back sound reads
  // "Audio/SE/Back ", and a second clip playing at the same time would make that comparison fail.
  std::string Sounding() {
    std::string names;
    for (auto* child : e.Find("Statics/Sound").Children()) {
      auto* source = child->GetComponent<engine::AudioSource>();
      if (child->Name() == "SE" && source->IsPlaying() && source->Clip()) names += source->Clip()->Path() + " ";
    }
    return names;
  }
  // Drags the panel's content up by the distance, in screen pixels, and lets it settle.
  void DragUp(float distance) {
    auto& pointer = static_cast<engine::HeadlessBackend&>(*e->GetBackend());
    const engine::Vec2 start{320, 300};
    pointer.Press(start);
    e.Step();
    // The drag is spread over ten frames: a distance of 500 moves the pointer 50 pixels a frame,
    // from y 300 to 800.
    for (int i = 1; i <= 10; ++i) {
      pointer.Move({start.x, start.y + distance * static_cast<float>(i) / 10});
      e.Step();
    }
    pointer.Release({start.x, start.y + distance});
    e.Step(120);
  }

  // Declared before the engine, so it is built first and destroyed last, and messages from the
  // boot are captured too.
  engine::LogCapture log;
  TestEngine e;
};

TEST_F(AppSceneHowToPlayTest, ThePanelIsHiddenWhileLoadingAndShownAtTheTopOnceIn) {
  const std::vector<float> scales = Enter();
  // With an empty list the loop below would pass without checking anything.
  ASSERT_FALSE(scales.empty());
  for (float s : scales) EXPECT_EQ(s, 0.0f) << "hidden while the screen loads";
  EXPECT_EQ(Middle().Owner().LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(Middle().Scroller()->VerticalNormalizedPosition(), 1.0f);

  EXPECT_TRUE(Header().Owner().ActiveSelf());
  EXPECT_TRUE(Header().ButtonBack().button->Owner().ActiveSelf());
  EXPECT_EQ(Header().HeaderLabel()->GetText(), "あそびかた");
  const float contentHeight = Middle().Scroller()->Content()->Rect().computed.height;
  EXPECT_GT(contentHeight, Middle().Owner().Rect().computed.height) << "tall enough to scroll";
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(AppSceneHowToPlayTest, EachTextIsFittedToItsBoxAndNeverEnlarged) {
  Enter();
  const auto& texts = AppLocalizeManager::Instance()->StringDataList()->howToPlay;
  int i = 0;
  for (const std::string* text : {&texts.label1, &texts.label2, &texts.label3, &texts.label4}) {
    // Numbers the trace and the object path together, so label1 is looked up under Step1.
    SCOPED_TRACE(++i);
    auto* label = e.Find(std::string(kMiddle) + "/Content/Step" + std::to_string(i) + "/Label").GetComponent<engine::Text>();
    EXPECT_EQ(label->GetText(), *text);
    // The expected scale comes from TextFit, so this checks that each label follows that rule with
    // its own width. The upper limit of 1 is checked separately.
    EXPECT_FLOAT_EQ(label->Owner().LocalScale().x, TextFit::Scale(label->Owner().Rect().sizeDelta.x, label->PreferredWidth()));
    EXPECT_LE(label->Owner().LocalScale().x, 1.0f);
  }
  // A text of 400 letters covers the shrinking case even if the shipped texts fit their boxes.
  Middle().SetTextlabel1(std::string(400, 'w'));
  auto& first = *e.Find(std::string(kMiddle) + "/Content/Step1/Label").GetComponent<engine::Text>();
  EXPECT_LT(first.Owner().LocalScale().x, 1.0f) << "a text wider than its box shrinks";
}

TEST_F(AppSceneHowToPlayTest, BackPlaysTheBackSoundAndReturnsToTheTitleAndTheNextVisitStartsAtTheTop) {
  Enter();
  DragUp(500);
  ASSERT_LT(Middle().Scroller()->VerticalNormalizedPosition(), 0.9f);
  // Called on a panel that is already scrolled, so the return to the top comes from In and not
  // from a newly loaded screen.
  AppSceneHowToPlay::Instance()->Manager()->In(nullptr);
  EXPECT_FLOAT_EQ(Middle().Scroller()->VerticalNormalizedPosition(), 1.0f) << "In shows the top";
  // Scrolled down once more, so that a position kept over to the next visit would show.
  DragUp(500);

  e.Tap(kBack);
  EXPECT_EQ(Sounding(), "Audio/SE/Back ");
  EXPECT_TRUE(Changing());
  ASSERT_TRUE(e.StepUntil([] { return AppSceneTitle::Instance() && !Changing(); }));
  EXPECT_EQ(e->GetScene("HowToPlay"), nullptr);
  EXPECT_FALSE(Header().Owner().ActiveSelf()) << "the title hides the header again";

  Enter();
  EXPECT_FLOAT_EQ(Middle().Scroller()->VerticalNormalizedPosition(), 1.0f);
}

TEST_F(AppSceneHowToPlayTest, ALayerWithCollisionOffTakesNoTapWhileTheOtherCanvasesDo) {
  Enter();
  AppSceneHowToPlay::Instance()->Collision(AppScene::Layer::UI, false);
  engine::Vec2 panel;
  ASSERT_TRUE(e->UI().ScreenPointOf(e.Find(kMiddle), panel));
  const engine::Object& ui = e.Find("HowToPlay/UICanvas");
  // The object hit may sit anywhere below its canvas, so the walk climbs through its parents
  // looking for the switched-off one. If nothing is hit, there is nothing to refuse and the loop
  // is skipped.
  for (const engine::Object* hit = e->UI().HitTest(panel); hit; hit = hit->Parent()) {
    EXPECT_NE(hit, &ui) << "the tap reaches " << hit->Name() << " on the switched-off canvas";
  }
  DragUp(500);
  EXPECT_FLOAT_EQ(Middle().Scroller()->VerticalNormalizedPosition(), 1.0f) << "the panel does not scroll";

  AppSceneHowToPlay::Instance()->Collision(AppScene::Layer::UI, true);
  // The same drag now scrolls the panel, which shows that the one before was stopped by the switch
  // and did not simply miss.
  DragUp(500);
  EXPECT_LT(Middle().Scroller()->VerticalNormalizedPosition(), 0.9f);

  AppSceneHowToPlay::Instance()->Collision(AppScene::Layer::UI, false);
  e.Tap(kBack);
  EXPECT_TRUE(Changing()) << "the header on the Common scene's canvas still takes its tap";
}

// What the player sees after a frame: the screens with something drawn, and the screen that
// takes a tap where the title's how-to button sits.
struct Seen {
  bool title = false, howToPlay = false;
  std::string tapped;
};

Seen Look(engine::Engine& e, engine::Vec2 tap) {
  Seen seen;
  for (const auto& item : e.UI().Frame().items) {
    const engine::Scene* scene = item.graphic->Owner().GetScene();
    // A graphic whose object is in no scene counts for neither screen.
    if (!scene) continue;
    seen.title |= scene->Name() == "Title";
    seen.howToPlay |= scene->Name() == "HowToPlay";
  }
  // tapped stays empty when nothing takes the tap.
  if (const engine::Object* hit = e.UI().HitTest(tap); hit && hit->GetScene()) seen.tapped = hit->GetScene()->Name();
  return seen;
}

TEST_F(AppSceneHowToPlayTest, EveryFrameThereAndBackDrawsOneScreenAndOnlyItTakesTaps) {
  // The point is taken while the title is up, because its button cannot be looked up once the
  // title is gone.
  engine::Vec2 howTo;
  ASSERT_TRUE(e->UI().ScreenPointOf(e.Find("Title/UICanvas/TitleUi/Buttons/HowTo"), howTo));
  std::string order;
  auto watch = [&] {
    const Seen seen = Look(*e, howTo);
    // A frame may show neither screen, for example during the change, but not both.
    EXPECT_FALSE(seen.title && seen.howToPlay) << "frame " << e->FrameCount();
    if (seen.tapped == "Title") {
      EXPECT_TRUE(seen.title) << "a hidden title takes a tap, frame " << e->FrameCount();
    }
    if (seen.tapped == "HowToPlay") {
      EXPECT_TRUE(seen.howToPlay) << "a hidden how-to-play takes a tap, frame " << e->FrameCount();
    }
    const char* now = seen.title ? "T" : seen.howToPlay ? "H" : "";
    // Adds a letter only when the screen changes. With neither drawn, now is empty: its first
    // character is the terminator, which differs from the last letter, and adding it leaves order
    // as it was. Frames T, T, none, H, H, T therefore give "THT".
    if (order.empty() || order.back() != *now) order += now;
  };
  // The title is noted before the tap, so order begins with T even if the first step already
  // changes the screen.
  watch();
  e.Tap("Title/UICanvas/TitleUi/Buttons/HowTo");
  ASSERT_TRUE(e.StepUntil([&] {
    watch();
    return AppSceneHowToPlay::Instance() && !Changing();
  }));
  e.Tap(kBack);
  ASSERT_TRUE(e.StepUntil([&] {
    watch();
    return AppSceneTitle::Instance() && !Changing();
  }));
  EXPECT_EQ(order, "THT");
}

}  // namespace
