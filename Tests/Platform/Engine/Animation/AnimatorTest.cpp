/*
 * Exercises the animator, which plays the named states of a controller in two ways. Play with a
 * normalized time shows that pose at once and holds it, whereas Play without one starts a run that
 * the engine's animation phase advances each frame. The animator system counts the running ones,
 * and clip events go to listeners as the time passes them. Most tests use a cell built from a
 * template; the rest create bare objects to check loading, default states and colour curves.
 */
#include "Platform/Engine/Animation/Animator.h"

#include <cmath>
#include <gtest/gtest.h>

#include "Platform/Engine/Animation/AnimatorSystem.h"
#include "Platform/Engine/Content/ContentStore.h"
#include "Platform/Engine/Content/Template.h"
#include "Platform/Engine/LogCapture.h"
#include "Platform/Engine/Objects/ComponentRegistry.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Text.h"
#include "Tests/Platform/Engine/TestTint.h"
#include "Tests/Support/TestEngine.h"

namespace {

using engine::Animator;
using engine::LogCapture;
using engine::Object;
using testing_support::TestEngine;
using testing_support::TestTint;

TestEngine::Options AnimationContent() {
  TestEngine::Options o;
  o.content = testing_support::RepoPath("Tests/Platform/Engine/Content");
  return o;
}

// A cell from the template: Cell (Animator) / Child / Label (TestTint), Cell / Badge (hidden).
class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    // The template's Label carries a TestTint, so the type is registered before the template is
    // loaded and instantiated.
    e->Components().Register<TestTint>();
    auto tpl = e->Content().Load<engine::Template>("Prefab/AnimatedCell");
    cell = e->Instantiate(*tpl);
    animator = cell->GetComponent<Animator>();
  }

  Object& Child() { return *cell->Find("Child"); }
  // Found by name even while inactive, which the pose test relies on when it expects the badge to
  // be hidden.
  Object& Badge() { return *cell->Find("Badge"); }
  float Alpha() { return cell->Find("Child/Label")->GetComponent<TestTint>()->GetColor().a; }

  TestEngine e{AnimationContent()};
  Object* cell = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ListsClipNamesAndLengthsInStateOrder) {
  ASSERT_NE(animator->Controller(), nullptr);
  std::vector<std::pair<std::string, float>> clips;
  // The controller has more states than it has clips: a state without a usable clip is left out
  // here but still answers HasState.
  for (const auto& c : animator->Clips()) clips.emplace_back(c->Name(), c->Length());
  // "Empty" has no clip and "Shake"'s clip is missing.
  EXPECT_EQ(clips, (std::vector<std::pair<std::string, float>>{{"In", 0.5f}, {"Pulse", 0.2f}, {"Zero", 0.0f}}));
  EXPECT_TRUE(animator->HasState("Empty"));
  EXPECT_FALSE(animator->HasState("Nope"));
}

TEST_F(AnimatorTest, PlayAtNormalizedTimeShowsThePoseAtOnceAndHoldsIt) {
  struct Case {
    float t;
    engine::Vec2 position;
    float scale, rotation, alpha;
    bool badge;
  };
  const Case cases[] = {
      {0.0f, {0, 0}, 0.0f, 0.0f, 0.0f, false},
      {0.5f, {50, -25}, 1.0f, 45.0f, 0.5f, true},
      {1.0f, {100, -50}, 2.0f, 90.0f, 1.0f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t);
    animator->Play("In", c.t);
    // The first pass checks the pose straight after Play, before any frame has run; the second
    // checks that ten frames left it unchanged.
    for (int held = 0; held < 2; ++held) {
      EXPECT_EQ(cell->AnchoredPosition(), c.position);
      EXPECT_FLOAT_EQ(Child().LocalScale().x, c.scale);
      EXPECT_FLOAT_EQ(Child().LocalScale().y, c.scale);
      // The curves drive x and y only, so z keeps its 1.
      EXPECT_FLOAT_EQ(Child().LocalScale().z, 1.0f);
      EXPECT_FLOAT_EQ(Child().LocalEulerAngles().z, c.rotation);
      EXPECT_FLOAT_EQ(Alpha(), c.alpha);
      EXPECT_EQ(Badge().ActiveSelf(), c.badge);
      EXPECT_EQ(animator->CurrentState(), "In");
      EXPECT_FLOAT_EQ(animator->NormalizedTime(), c.t);
      EXPECT_FALSE(animator->IsPlaying());
      e.Step(10);  // nothing advances a driven state
    }
  }
}

TEST_F(AnimatorTest, NormalizedTimeOutsideTheClipIsClamped) {
  animator->Play("In", 7.0f);
  EXPECT_EQ(cell->AnchoredPosition(), engine::Vec2(100, -50));
  animator->Play("In", -1.0f);
  EXPECT_EQ(cell->AnchoredPosition(), engine::Vec2(0, 0));
  // NaN compares false with both bounds and can slip through a plain clamp; here it has to come
  // out as 0.
  animator->Play("In", std::nanf(""));
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, SelfAdvancingStateReachesItsEndAndHoldsIt) {
  animator->Play("In");
  EXPECT_TRUE(animator->IsPlaying());
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.0f);
  EXPECT_EQ(cell->AnchoredPosition(), engine::Vec2(0, 0));

  e.Step(15);  // 0.25 s of 0.5 s
  EXPECT_TRUE(animator->IsPlaying());
  // Fifteen frames of 1/60 s are summed up, so the result is compared with a tolerance. At the end
  // of the clip the time is exactly 1 and can be compared directly.
  EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-4);
  EXPECT_NEAR(cell->AnchoredPosition().x, 50.0f, 0.01f);

  e.Step(15);
  EXPECT_FALSE(animator->IsPlaying());
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.0f);
  EXPECT_EQ(cell->AnchoredPosition(), engine::Vec2(100, -50));

  cell->SetAnchoredPosition({1, 1});  // the end pose is held, not rewritten every frame
  e.Step(30);
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.0f);
  EXPECT_EQ(cell->AnchoredPosition(), engine::Vec2(1, 1));
  // A finished state leaves the system's running set, though its name and time can still be read.
  EXPECT_EQ(e->Animators().RunningCount(), 0u);
}

TEST_F(AnimatorTest, PlayFromAnUpdateAdvancesInThatFramesAnimationPhase) {
  struct Starter : engine::Component {
    Animator* target = nullptr;
    void Update() override {
      if (target) target->Play("In");
      // Cleared after the first update, otherwise every frame would start the state over.
      target = nullptr;
    }
  };
  cell->AddComponent<Starter>()->target = animator;
  e.Step();  // start, the update plays, then the animation phase advances
  // One frame of 1/60 s in a 0.5 s clip is about 0.033. Were animations advanced before updates,
  // this would still be 0.
  EXPECT_NEAR(animator->NormalizedTime(), (1.0f / 60) / 0.5f, 1e-5);
}

TEST_F(AnimatorTest, LoopingStateWrapsAndKeepsPlaying) {
  animator->Play("Pulse");
  e.Step(18);  // 0.3 s of a 0.2 s loop
  EXPECT_TRUE(animator->IsPlaying());
  // 0.3 s wraps to 0.1 s, which is half of the 0.2 s clip.
  EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-3);
  EXPECT_NEAR(cell->AnchoredPosition().x, 10.0f, 0.05f);
}

TEST_F(AnimatorTest, ANewPlayReplacesTheRunningOne) {
  animator->Play("In");
  e.Step(10);
  // A play with a time ends the running one: the next ten frames must leave it at 0.25.
  animator->Play("In", 0.25f);
  EXPECT_FALSE(animator->IsPlaying());
  e.Step(10);
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.25f);
  animator->Play("In");
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.0f);
  // Playing again after the switch leaves the animator counted once, not once per Play.
  EXPECT_EQ(e->Animators().RunningCount(), 1u);
}

TEST_F(AnimatorTest, TimeStandsStillWhileHiddenOrDisabled) {
  animator->Play("In");
  e.Step(6);
  // Six frames are 0.1 s of 0.5 s, so t is about 0.2. Hiding the object and disabling the
  // component must each freeze it there, and one frame after both are undone it moves on from t
  // instead of starting over.
  const float t = animator->NormalizedTime();
  cell->SetActive(false);
  e.Step(20);
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), t);
  cell->SetActive(true);
  animator->SetEnabled(false);
  e.Step(20);
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), t);
  animator->SetEnabled(true);
  e.Step(1);
  EXPECT_GT(animator->NormalizedTime(), t);
  EXPECT_TRUE(animator->IsPlaying());
}

TEST_F(AnimatorTest, DestroyedWhilePlayingLeavesTheLoopAlone) {
  animator->Play("In");
  e->Destroy(cell);
  // Forty frames reach past the 30 the clip would have needed, so a leftover entry would have had
  // time to advance and finish.
  e.Step(40);
  EXPECT_EQ(e->Animators().RunningCount(), 0u);
}

TEST_F(AnimatorTest, ClipEventsFireOnceAsTheTimePassesThem) {
  std::vector<std::string> fired;
  auto* listener = cell->AddComponent<TestTint>();
  // The subscription belongs to the listener component: destroying that component below ends the
  // calls, although the animator lives on.
  animator->AddEventListener(*listener, [&](const std::string& name) {
    fired.push_back(std::to_string(e->FrameCount()) + " " + name);
  });
  e.Step(1);
  // Played at frame 1, so the 0.25 s event falls 15 frames later at 16 and the 0.5 s one at 31.
  animator->Play("In");
  e.Step(40);
  EXPECT_EQ(fired, (std::vector<std::string>{"16 Half", "31 End"}));

  // Driven forward frame by frame, then restarted: each pass fires its events again.
  fired.clear();
  animator->Play("In", 0.0f);
  animator->Play("In", 0.4f);
  animator->Play("In", 0.5f);
  animator->Play("In", 1.0f);
  // Going back from 1.0 to 0.6 counts as a new pass from the start, so Half at 0.5 fires again
  // while End does not.
  animator->Play("In", 0.6f);
  EXPECT_EQ(fired, (std::vector<std::string>{"41 Half", "41 End", "41 Half"}));

  fired.clear();
  e->DestroyImmediate(listener);
  // This would pass End, but the listener is gone, so nothing is recorded.
  animator->Play("In", 1.0f);
  EXPECT_TRUE(fired.empty());
}

TEST_F(AnimatorTest, AnEventListenerMayBeginTheNextPlay) {
  animator->AddEventListener(*animator, [this](const std::string& name) {
    // Play is called from inside the animator's own event delivery, so finishing In must not
    // overwrite the state the listener has just begun.
    if (name == "End") animator->Play("Pulse");
  });
  animator->Play("In");
  e.Step(30);
  EXPECT_EQ(animator->CurrentState(), "Pulse");
  EXPECT_TRUE(animator->IsPlaying());
  e.Step(3);
  // Pulse begins at 0 in the frame that ended In; three more frames are 0.05 s of 0.2 s, hence
  // 0.25.
  EXPECT_NEAR(animator->NormalizedTime(), 0.25f, 1e-3);
}

TEST_F(AnimatorTest, PlaysWithoutAClipCompleteAtOnceWithOneError) {
  struct Case {
    const char* state;
    int errorsOnPlay;  // the missing clip file was reported when the controller loaded
  };
  const Case cases[] = {{"Empty", 1}, {"Nope", 1}, {"Shake", 0}, {"Zero", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    // A fresh capture for each state, opened after the controller was loaded, so it counts only
    // what the plays report.
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
      animator->Play(c.state);
      EXPECT_FALSE(animator->IsPlaying());
      EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.0f);
      EXPECT_EQ(animator->CurrentState(), c.state);
      // The form with a time is mixed in, so both forms together may log the error only once over
      // the three rounds.
      animator->Play(c.state, 0.5f);
      e.Step();
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), c.errorsOnPlay);
  }
  EXPECT_EQ(e->Animators().RunningCount(), 0u);
}

TEST_F(AnimatorTest, ZeroLengthClipShowsItsOnlyPoseAndFiresItsEvent) {
  std::vector<std::string> fired;
  animator->AddEventListener(*animator, [&](const std::string& name) { fired.push_back(name); });
  // No frame is stepped: the pose and the event both have to come from Play itself.
  animator->Play("Zero");
  EXPECT_EQ(cell->AnchoredPosition(), engine::Vec2(7, 7));
  EXPECT_EQ(fired, std::vector<std::string>{"Snap"});
}

TEST(AnimatorLoad, BadContentIsReportedOnceEach) {
  // Created before the engine, so messages from its start-up and from loading are captured too.
  LogCapture log;
  TestEngine e(AnimationContent());
  auto controller = e->Content().Load<engine::AnimatorController>("Animator/Test/Cell");
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(log.Count("Missing.json"), 1);
  EXPECT_EQ(log.Count("has length 0"), 1);
  // The missing clip file is an answer of the store (information); playing its state is the error.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST(AnimatorLoad, WithoutAControllerPlaysCompleteAtOnce) {
  LogCapture log;
  TestEngine e(AnimationContent());
  auto* a = e->CreateObject("Bare")->AddComponent<Animator>();
  a->Play("In");
  a->Play("In", 0.5f);
  EXPECT_FALSE(a->IsPlaying());
  // The time is 1 even though the last Play asked for 0.5: with nothing to show, the play counts
  // as complete.
  EXPECT_FLOAT_EQ(a->NormalizedTime(), 1.0f);
  EXPECT_TRUE(a->Clips().empty());
  EXPECT_EQ(log.Count("without a controller"), 1);
}

TEST(AnimatorLoad, TheDefaultStatePlaysByItselfUnlessAPlayCameFirst) {
  LogCapture log;
  TestEngine e(AnimationContent());
  auto controller = e->Content().Load<engine::AnimatorController>("Animator/Test/Idle");
  ASSERT_NE(controller, nullptr);
  auto* idle = e->CreateObject("Idle")->AddComponent<Animator>();
  idle->SetController(controller);
  auto* played = e->CreateObject("Played")->AddComponent<Animator>();
  played->SetController(controller);
  // Played before the first frame, so the controller's default state must not replace it when the
  // engine starts the component.
  played->Play("In", 0.5f);
  e.Step(3);
  EXPECT_EQ(idle->CurrentState(), "Idle");
  EXPECT_TRUE(idle->IsPlaying()) << "a looping default state keeps running";
  EXPECT_EQ(played->CurrentState(), "In");
  EXPECT_FLOAT_EQ(played->NormalizedTime(), 0.5f);

  // A default state that names no existing state makes the whole controller load as null.
  EXPECT_EQ(e->Content().Load<engine::AnimatorController>("Animator/Test/BadDefault"), nullptr);
  EXPECT_EQ(log.Count("\"defaultState\" names no state"), 1);
}

TEST(AnimatorColour, DrivesTheNamedColourComponentAndReportsAMissingPathOnce) {
  LogCapture log;
  TestEngine e(AnimationContent());
  auto* o = e->CreateObject("Tinted");
  auto* tint = o->AddComponent<TestTint>();
  auto* a = o->AddComponent<Animator>();
  a->SetController(e->Content().Load<engine::AnimatorController>("Animator/Test/Tinted"));
  a->Play("Fade", 0.5f);
  // Halfway through, red has dropped to 0.5 while blue and alpha have risen to 0.5; at the end the
  // colour is full blue.
  EXPECT_EQ(tint->GetColor(), engine::Color(0.5f, 0, 0.5f, 0.5f));
  a->Play("Fade", 1.0f);
  EXPECT_EQ(tint->GetColor(), engine::Color(0, 0, 1, 1));
  // One curve points at an object that does not exist. It is reported once over both plays and
  // does not stop the other curves.
  EXPECT_EQ(log.Count("no object \"Gone\""), 1);
}

TEST(AnimatorColour, DrivesImagesAndTextsByTheirTypeNames) {
  TestEngine e(AnimationContent());
  auto* o = e->CreateObject("Badge");
  auto* image = o->AddComponent<engine::Image>();
  auto* text = o->AddComponent<engine::Text>();
  auto* a = o->AddComponent<Animator>();
  a->SetController(e->Content().Load<engine::AnimatorController>("Animator/Test/Label"));
  a->Play("Flash");
  e.Step(30);
  // Half a second in, the image's alpha and the text's red are each at 0.5, while green stays 1 on
  // both. The two components share one object, so the type name is what tells their curves apart.
  EXPECT_NEAR(image->GetColor().a, 0.5f, 1e-4);
  EXPECT_EQ(image->GetColor().g, 1.0f);
  EXPECT_NEAR(text->GetColor().r, 0.5f, 1e-4);
  EXPECT_EQ(text->GetColor().g, 1.0f);
}

}  // namespace
