/*
 * Boots the game to a substitute title screen on the headless backend and exercises the Common
 * scene: its canvases, header, overlays, fades and dialogs. The fixture repeats the boot for each
 * test and keeps the scene's instance; the tests then act through taps, direct calls and engine
 * steps, and read back the object tree, rects and callbacks. Several tests turn on one shared
 * switch, the active state of the EventSystem object, which is off while input is blocked. Where
 * an effect needs a frame, the engine is stepped before the result is read.
 */
#include "Application/Scripts/Game/Scenes/Common/AppSceneCommon.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Application/Scripts/Game/GameComponents.h"
#include "Application/Scripts/Game/Scenes/Common/CommonLoadFailed.h"
#include "Application/Scripts/System/App/AppFadeManager.h"
#include "Application/Scripts/System/App/AppSceneManager.h"
#include "Application/Scripts/System/UI/UIDialog.h"
#include "Platform/Engine/Backend/Headless/HeadlessBackend.h"
#include "Platform/Engine/Content/ContentStore.h"
#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/LogCapture.h"
#include "Tests/Application/Support/TestRoots.h"
#include "Tests/Support/TestEngine.h"

namespace {

using testing_support::TestEngine;
using Events = std::vector<std::string>;

// The game booted up to a stand-in title screen, with input on.
class CommonSceneTest : public ::testing::Test {
 protected:
  // The substitute title is registered before Boot is loaded, because the boot ends on that
  // screen. Waiting for both the instance and the end of the change keeps tests from acting in the
  // middle of a transition. A constructor cannot use the ASSERT macros, so a failed boot is
  // recorded here but does not stop the test body.
  CommonSceneTest() {
    RegisterGameComponents(e->Components());
    e->Components().Register<game_test::TitleRoot>();
    EXPECT_TRUE(e->LoadScene("Boot"));
    EXPECT_TRUE(e.StepUntil([] { return game_test::TitleRoot::Instance() && !AppSceneManager::Instance()->IsChanging(); }));
    common = AppSceneCommon::Instance();
  }
  // The cast is unchecked and relies on TestEngine running on the headless backend.
  engine::HeadlessBackend& Pointer() { return *static_cast<engine::HeadlessBackend*>(e->GetBackend()); }
  bool InputOn() { return e.Find("EventSystem").ActiveSelf(); }
  engine::Object* SystemCanvas() { return common->GetCanvas(AppScene::Layer::System); }
  // Names come in child order, so comparing the list checks the order as well as the presence of
  // the children.
  std::vector<std::string> SystemChildren() {
    std::vector<std::string> names;
    for (auto* c : SystemCanvas()->Children()) names.push_back(c->Name());
    return names;
  }

  TestEngine e;
  AppSceneCommon* common = nullptr;
};

TEST_F(CommonSceneTest, TheSceneHoldsTheHeaderOverlaysMaskAndBackgroundInTheirCanvases) {
  ASSERT_NE(common, nullptr);
  EXPECT_EQ(SystemChildren(), (Events{"CommonLoading", "CommonLoadingAds", "CommonMask"}))
      << "no fade object is ever made with this scene table";
  EXPECT_NE(common->GetCanvas(AppScene::Layer::BG)->Find("CommonBg"), nullptr);
  ASSERT_NE(common->Main(), nullptr);
  EXPECT_FALSE(common->Main()->CtrlHeader()->Owner().ActiveSelf()) << "the header starts hidden";
  EXPECT_FALSE(common->Loading()->IsShown());
  EXPECT_FALSE(common->LoadingAds()->IsShown());
  EXPECT_FALSE(e->GetDevice().MultiTouchEnabled());
  const auto* face = common->Loading()->Owner().Find("Chara")->GetComponent<engine::Image>();
  ASSERT_NE(face->GetSprite(), nullptr) << "the overlays show the selected character";
  EXPECT_EQ(face->GetSprite()->Path(), "Sprite/Ojisan/1/face_normal");
}

TEST_F(CommonSceneTest, TheBackButtonRunsTheScreensActionOnlyWhileInputIsOn) {
  auto* header = common->Main()->CtrlHeader();
  header->SetActive(true);
  int backs = 0;
  common->Main()->ButtonBack = [&] { ++backs; };
  const std::string back = "CommonMain/Header/Back";
  auto tapBack = [&] {
    // The button is addressed by its full path, the canvas path followed by the part below it. The
    // steps let the tap arrive before the counter is read.
    Pointer().TapObject(common->GetCanvas(AppScene::Layer::Main)->Path() + "/" + back);
    e.Step(2);
  };
  tapBack();
  EXPECT_EQ(backs, 1);
  common->CollisionAll(false);
  tapBack();
  EXPECT_EQ(backs, 1) << "taps do nothing while input is off, the Common scene's own included";
  // Input goes back on before the action is removed, so the count staying at 1 can be put down to
  // the missing action alone.
  common->CollisionAll(true);
  common->Main()->ButtonBack = nullptr;
  tapBack();
  EXPECT_EQ(backs, 1) << "without an action the button does nothing";
}

TEST_F(CommonSceneTest, TheHeaderLabelFitsByTheTextFitRuleOnlyWhenAsked) {
  auto* header = common->Main()->CtrlHeader();
  engine::Text* label = header->HeaderLabel();
  const float box = label->Owner().Rect().sizeDelta.x;
  header->SetHeaderLabel("ab");
  header->UpdateScale();
  EXPECT_FLOAT_EQ(label->Owner().LocalScale().x, 1.0f) << "a narrow text is not enlarged";
  std::string wide;
  // Grows the text until it measures at least twice the box, whatever the font's metrics, so a
  // fitted scale is at most one half. A box of 300 and a text of 610, for instance, would give 300
  // / 610, about 0.49.
  while (label->PreferredWidth() < 2 * box) {
    wide += "ab";
    label->SetText(wide);
  }
  header->SetHeaderLabel(wide);
  header->UpdateScale();
  EXPECT_NEAR(label->Owner().LocalScale().x, box / label->PreferredWidth(), 1e-6);
  // The short text would fit at scale 1, so still finding the old scale shows that SetHeaderLabel
  // does not refit. A caller has to follow it with UpdateScale.
  const float fitted = label->Owner().LocalScale().x;
  header->SetHeaderLabel("ab");
  EXPECT_FLOAT_EQ(label->Owner().LocalScale().x, fitted) << "setting a text alone keeps the last fit";
}

// From the laid-out rects and the measured text: a short line sits in the middle of the screen
// with or without the back button; a longer one moves right to keep clear of the button; one
// too long for the free box shrinks into it. With the button hidden the whole header is free.
TEST_F(CommonSceneTest, TheHeaderLineIsCentredOnTheScreenAndKeepsClearOfTheBackButton) {
  auto* header = common->Main()->CtrlHeader();
  header->SetActive(true);
  engine::Text* label = header->HeaderLabel();
  engine::Object& back = *header->ButtonBack().gameObject();
  const float screenCentre = e->GetDevice().ScreenWidth() / 2.0f;
  // Returns a run of "a" at least as wide as asked, measured on the label itself. The label is
  // left holding that text, and show then sets it again through the header.
  auto line = [&](float width) {
    std::string text = "a";
    for (label->SetText(text); label->PreferredWidth() < width;) label->SetText(text += "a");
    return text;
  };
  struct Drawn {
    float left, right;
  };
  // The button's state is set before UpdateScale because the free box depends on it, and the step
  // lets the layout compute the rects. The edges are worked out from the scaled text width around
  // the rect's centre, since the rect can be wider than its text: a centre of 320 with 400 units
  // at scale 0.5 gives 220 to 420.
  auto show = [&](const std::string& text, bool withBack) {
    back.SetActive(withBack);
    header->SetHeaderLabel(text);
    header->UpdateScale();
    e.Step();
    const engine::Rect r = label->Owner().Rect().computed;
    const float half = label->PreferredWidth() * label->Owner().LocalScale().x / 2;
    return Drawn{r.Center().x - half, r.Center().x + half};
  };
  for (bool withBack : {false, true}) {
    SCOPED_TRACE(withBack ? "with the back button" : "without it");
    const Drawn shortLine = show(line(200), withBack);
    const engine::Rect bar = header->Owner().Rect().computed;
    // The left limit is 8 units past the button's right edge, or the bar's own left edge when the
    // button is hidden. It is read after the first show, whose step has laid out the button in its
    // current state.
    const float clear = withBack ? back.Rect().computed.XMax() + 8 : bar.x;
    EXPECT_NEAR((shortLine.left + shortLine.right) / 2, screenCentre, 0.5f);
    const Drawn longLine = show(line(2000), withBack);
    EXPECT_LT(label->Owner().LocalScale().x, 0.5f) << "shrunk";
    EXPECT_GE(longLine.left, clear);
    EXPECT_LE(longLine.right, bar.XMax());
    if (withBack) {
      // The case between the other two: narrow enough for the free box at full size, but too wide
      // to stay centred without reaching the button.
      const Drawn middle = show(line(400), true);
      EXPECT_FLOAT_EQ(label->Owner().LocalScale().x, 1.0f) << "fits beside the button unshrunk";
      EXPECT_GE(middle.left, clear);
      EXPECT_GT((middle.left + middle.right) / 2, screenCentre) << "moved right, off the button";
    }
  }
}

TEST_F(CommonSceneTest, AFailedLoadOverlayRunsItsTouchOnceAndHides) {
  engine::Object* overlay = e->CreateObject("Failed", SystemCanvas());
  overlay->Rect() = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {}};
  overlay->AddComponent<engine::Image>();
  auto* failed = overlay->AddComponent<CommonLoadFailed>();
  // The image field is template data; wire it the way a template would.
  engine::FieldTable fields;
  CommonLoadFailed::Fields(fields);
  // A minimal reader that resolves any reference to the overlay, so the "x" passed below is not
  // looked up, and errors are dropped.
  struct Self : engine::FieldReader {
    engine::Object* target;
    engine::Object* ResolveObject(std::string_view) const override { return target; }
    engine::ContentStore& Content() const override { return engine::Engine::Current().Content(); }
    void Error(const std::string&) const override {}
  } reader;
  reader.target = overlay;
  // Takes the first registered field to be the image, so the order in CommonLoadFailed::Fields
  // matters here. The wiring is done before SetUp, which leaves the overlay hidden.
  fields.Fields()[0].read(*failed, "x", reader);
  failed->SetUp();
  EXPECT_FALSE(overlay->ActiveSelf());
  int touches = 0;
  failed->OnTouch = [&] { ++touches; };
  failed->Play();
  Pointer().TapObject(overlay->Path());
  e.Step(2);
  EXPECT_EQ(touches, 1);
  EXPECT_FALSE(overlay->ActiveSelf());
  // OnTouch is not set again, so this tap has no action to run, yet it still has to hide the
  // overlay.
  failed->Play();
  Pointer().TapObject(overlay->Path());
  e.Step(2);
  EXPECT_EQ(touches, 1) << "the action was cleared after its tap";
  EXPECT_FALSE(overlay->ActiveSelf());
}

TEST_F(CommonSceneTest, FadesAreMadeOncePerTypeUnderTheSystemCanvas) {
  auto& fades = *AppSceneManager::Instance()->Owner().GetComponent<AppFadeManager>();
  bool finished = false;
  // The flag is checked without a step in between, so the callback has to run inside the call.
  fades.In([&] { finished = true; });
  EXPECT_TRUE(finished) << "without a fade, In finishes at once";
  fades.Disable();
  fades.SetFade(AppFadeManager::FadeType::Default);
  // Held as a Ref because it tests false once its object is destroyed, which a raw pointer could
  // not show. The step after the change to Ring gives the old object time to go.
  engine::Ref<engine::Object> first = fades.FadeObject();
  fades.SetFade(AppFadeManager::FadeType::Default);
  EXPECT_EQ(fades.FadeObject(), first.Get()) << "the same type reuses its object";
  fades.SetFade(AppFadeManager::FadeType::Ring);
  e.Step();
  EXPECT_FALSE(first);
  EXPECT_EQ(fades.FadeObject()->Name(), "FadeRing");
  EXPECT_EQ(fades.FadeObject()->Parent(), SystemCanvas());

  std::vector<std::string> steps;
  fades.Out([&] { steps.push_back("out done, shown " + std::to_string(fades.FadeObject()->ActiveSelf())); });
  // The limit of 60 ends the wait if the callback does not come, and the comparison of steps then
  // fails. Out finishes with the fade still shown, while In hides it before its callback runs.
  e.StepUntil([&] { return !steps.empty(); }, 60);
  fades.In([&] { steps.push_back("in done, shown " + std::to_string(fades.FadeObject()->ActiveSelf())); });
  e.StepUntil([&] { return steps.size() == 2; }, 60);
  EXPECT_EQ(steps, (std::vector<std::string>{"out done, shown 1", "in done, shown 0"}));
}

// A dialog that notes its hooks and the input switch at each.
class NotingDialog : public UIDialog {
 public:
  std::vector<std::string>* notes = nullptr;
  // Sets the base class's animator by hand, because these dialogs are built in code and no
  // template fills the field.
  void Wire(engine::Animator* anim) { m_anim = anim; }

 protected:
  void OnAwakePrev() override { note("OnAwakePrev"); }
  void OnAwake() override { note("OnAwake"); }
  void OnStart() override { note("OnStart"); }
  void OnIn() override { note("OnIn"); }
  void OnOut() override { note("OnOut"); }

 public:
  // Adds a line such as "OnIn shown=0 input=1", or nothing while no list is set, as in the test
  // that hides the dialog. It is public so that a test's own actions can write into the same
  // sequence as the hooks.
  void note(const std::string& what) {
    if (!notes) return;
    const bool input = engine::Engine::Current().FindByPath("EventSystem")->ActiveSelf();
    notes->push_back(what + " shown=" + std::to_string(Owner().ActiveSelf()) + " input=" + std::to_string(input));
  }
};

TEST_F(CommonSceneTest, ADialogBlocksInputWhileItAnimatesAndRunsItsActionsInTheirOrder) {
  std::vector<std::string> notes;
  engine::Object* shown = e->CreateObject("Shown", common->GetCanvas(AppScene::Layer::UI));
  shown->AddComponent<engine::Image>();
  // Awake runs as the component is added, before a test could hand it its notes.
  struct Early : NotingDialog {
    // A local class cannot use the test's own variables, so the list comes from the engine's
    // shared singletons, where the test finds it by the same type. It has to be set before the
    // base Awake, which runs the two awake hooks.
    void Awake() override {
      notes = &engine::Engine::Current().Singletons().Shared<std::vector<std::string>>();
      NotingDialog::Awake();
    }
  };
  shown->AddComponent<engine::Animator>()->SetController(e->Content().Load<engine::AnimatorController>("Animator/Fade/Fade"));
  auto* dialog = shown->AddComponent<Early>();
  dialog->Wire(shown->GetComponent<engine::Animator>());
  auto& awakeNotes = e->Singletons().Shared<std::vector<std::string>>();
  // The object goes from shown to hidden between the two hooks, so Awake itself hides the dialog.
  EXPECT_EQ(awakeNotes, (std::vector<std::string>{"OnAwakePrev shown=1 input=1", "OnAwake shown=0 input=1"}));
  // From here the notes go to the local list, which keeps the awake lines out of the sequence
  // checked at the end.
  dialog->notes = &notes;

  dialog->In([&] { dialog->note("in action"); });
  // No step has run yet: In turns input off within the call.
  EXPECT_FALSE(InputOn());
  e.StepUntil([&] { return InputOn(); }, 60);
  dialog->Out([&] { dialog->note("out action"); });
  // Five notes are due: OnIn, OnStart and the in action, then OnOut and the out action.
  e.StepUntil([&] { return notes.size() == 5; }, 60);
  // The two actions differ in when input returns. The in action still sees it off, so it comes
  // back afterwards, while the out action runs with the dialog hidden and input already on.
  EXPECT_EQ(notes, (std::vector<std::string>{"OnIn shown=0 input=1", "OnStart shown=1 input=0", "in action shown=1 input=0",
                                             "OnOut shown=1 input=1", "out action shown=0 input=1"}));
}

TEST_F(CommonSceneTest, ADialogHiddenWhileItAnimatesGivesInputBack) {
  engine::Object* shown = e->CreateObject("Dialog", common->GetCanvas(AppScene::Layer::UI));
  shown->AddComponent<engine::Image>();
  auto* anim = shown->AddComponent<engine::Animator>();
  anim->SetController(e->Content().Load<engine::AnimatorController>("Animator/Fade/Fade"));
  auto* dialog = shown->AddComponent<NotingDialog>();
  dialog->Wire(anim);
  dialog->In(nullptr);
  e.Step(3);
  // Input being off after three steps shows that the opening is still under way, which the next
  // line depends on.
  EXPECT_FALSE(InputOn());
  shown->SetActive(false);
  // Checked without a step, so hiding the object has to restore input within SetActive itself.
  EXPECT_TRUE(InputOn());
  // The object is not activated by hand, since In shows the dialog as part of opening.
  dialog->In(nullptr);
  e.Step(3);
  // Destroys the object at once, and with it the animator and dialog, so none of the three
  // pointers may be used after this. Input is again checked without a step.
  e->DestroyImmediate(shown);
  EXPECT_TRUE(InputOn());
}

}  // namespace
