/*
 * Checks a driver that advances an animator's state by one step a frame, for single plays and for
 * loops. The pose is read from the object's x and the callbacks from the engine's timeline, which
 * puts the frame number before each name. The fixture ends in frame 1. From there the tests pin
 * down when a play begins, when it reports, and what a replacement or a stop does to the routine
 * already running.
 */
#include "Application/Scripts/System/Utility/AnimatorHelper.h"

#include <gtest/gtest.h>

#include "Platform/Engine/Backend/Headless/HeadlessBackend.h"
#include "Platform/Engine/Content/ContentStore.h"
#include "Platform/Engine/Content/Template.h"
#include "Platform/Engine/LogCapture.h"
#include "Platform/Engine/Objects/ComponentRegistry.h"
#include "Tests/Support/TestEngine.h"

namespace {

using testing_support::RepoPath;
using testing_support::TestEngine;
using Events = std::vector<std::string>;

class AnimatorHelperTest : public ::testing::Test {
 protected:
  AnimatorHelperTest() : e(Options()) {
    e->Components().Register<AnimatorHelper>();
    // Quarter-second frames make every step of a one-second clip exact.
    static_cast<engine::HeadlessBackend*>(e->GetBackend())->SetFrameTime(0.25f);
    driven = e->Instantiate(*e->Content().Load<engine::Template>("Prefab/Driven"));
    driver = AnimatorHelper::Get(driven->GetComponent<engine::Animator>());
    e.Step();  // a frame time to step by
  }
  static TestEngine::Options Options() {
    TestEngine::Options o;
    o.content = RepoPath("Tests/Application/Scripts/System/Utility/Content");
    return o;
  }
  std::function<void()> Mark(const std::string& what) {
    return [this, what] { e.Events().Add(what); };
  }
  // The x position, i.e. the pose shown: 100 at the end of "In".
  float X() const { return driven->LocalPosition().x; }
  const Events& Log() { return e.Events().Events(); }

  engine::LogCapture log;
  TestEngine e;
  engine::Object* driven;
  AnimatorHelper* driver;
};

// On a fresh driver the call itself takes the first step, so the poses of frames 1 to 4 are 25,
// 50, 75 and 100. The report waits one more frame, so the end pose is on show before the callback
// can change it.
TEST_F(AnimatorHelperTest, TheFirstPlayBeginsInTheCallFrameAndReportsOnTheFrameAfterTheEndPose) {
  EXPECT_EQ(AnimatorHelper::Get(driven), driver) << "one driver per object";
  driver->Play("In", Mark("done"));
  EXPECT_FLOAT_EQ(X(), 25) << "the first pose is one step in, shown at once";
  std::vector<float> poses;
  for (int i = 0; i < 4; ++i) {
    e.Step();
    poses.push_back(X());
  }
  EXPECT_EQ(poses, (std::vector<float>{50, 75, 100, 100}));
  EXPECT_EQ(Log(), (Events{"5 done"})) << "the end pose shows in frame 4, the callback runs in frame 5";
}

// Unlike a first play, a replacement takes no step in the call. Frame 3 ends the old play and
// gives the new one 0.25 of its 2 seconds, x 12.5; eight steps bring it to the end in frame 10,
// and it reports in frame 11.
TEST_F(AnimatorHelperTest, AReplacedPlayReportsAtItsNextStepAndTheNewOneBeginsAFrameLaterFromTheStart) {
  driver->Play("In", Mark("first"));
  e.Step();  // frame 2: 0.5
  driver->Play("Long", Mark("second"));
  e.Step();  // frame 3: the first ends; the second begins from 0
  EXPECT_EQ(Log(), (Events{"3 first"}));
  EXPECT_FLOAT_EQ(X(), 12.5f) << "one step of the two-second clip";
  e.Step(8);
  EXPECT_EQ(Log(), (Events{"3 first", "11 second"}));
}

// Both plays are asked in frame 6, after the first has finished. In frame 7 "a" reports without
// having moved the object and "b" takes its first step. Three more steps give 4 x 12.5 = 50; a
// second routine on the same state would go further.
TEST_F(AnimatorHelperTest, TwoPlaysAskedBeforeEitherBeganLeaveOneRoutineDriving) {
  driver->Play("In", Mark("first"));
  e.Step(5);
  driver->Play("In", Mark("a"));
  driver->Play("Long", Mark("b"));
  e.Step();
  EXPECT_EQ(Log(), (Events{"5 first", "7 a"}));
  EXPECT_FLOAT_EQ(X(), 12.5f);
  e.Step(3);
  EXPECT_FLOAT_EQ(X(), 50) << "only one routine advances the state, one step a frame";
}

// A stopped play still runs its callback, one frame after Stop, and the pose stays at 50. The play
// asked in frame 3 then steps in frames 4 to 7 and reports in frame 8.
TEST_F(AnimatorHelperTest, StopEndsThePlayAtItsNextStepKeepingThePose) {
  driver->Play("In", Mark("done"));
  e.Step();
  driver->Stop();
  e.Step();
  EXPECT_EQ(Log(), (Events{"3 done"}));
  EXPECT_FLOAT_EQ(X(), 50);
  // Stop then Play in one frame, as cells do before moving: the new play runs at normal speed.
  driver->Stop();
  driver->Play("In", Mark("again"));
  e.Step(5);
  EXPECT_EQ(Log(), (Events{"3 done", "8 again"}));
}

// After 100 the next pose is 25, so the start pose 0 is not shown between cycles. The second loop
// is asked in frame 6 and steps in frames 7 and 8, reaching 50, which shows that Stop did not end
// it.
TEST_F(AnimatorHelperTest, TheLoopShowsItsEndOncePerCycleAndAStopAfterALaterPlayOnlyEndsTheEarlierRoutine) {
  driver->PlayLoop("Loop", false);
  std::vector<float> poses{X()};
  for (int i = 0; i < 5; ++i) {
    e.Step();
    poses.push_back(X());
  }
  EXPECT_EQ(poses, (std::vector<float>{25, 50, 75, 100, 25, 50}));
  driver->PlayLoop("Loop", false);
  driver->Stop();
  e.Step(2);
  EXPECT_FLOAT_EQ(X(), 50) << "the new loop began a frame later and keeps running";
}

// The two ends are each shown for one frame at a turn: 100 is followed by 75, and 0 by 25.
TEST_F(AnimatorHelperTest, BackAndForthReversesAtBothEnds) {
  driver->PlayLoop("Loop", true);
  std::vector<float> poses{X()};
  for (int i = 0; i < 9; ++i) {
    e.Step();
    poses.push_back(X());
  }
  EXPECT_EQ(poses, (std::vector<float>{25, 50, 75, 100, 75, 50, 25, 0, 25, 50}));
}

// Callers wait for the callback, so it must come even when nothing can be played: inside the call
// without a controller or on a hidden object, and after one step for a state that has no clip.
TEST_F(AnimatorHelperTest, WithoutAControllerOrAClipThePlayCompletesInsteadOfHanging) {
  engine::Object* bare = e->CreateObject("Bare");
  bool done = false;
  AnimatorHelper::Get(bare)->Play("In", [&] { done = true; });
  EXPECT_TRUE(done) << "no controller: the callback runs before Play returns";

  AnimatorHelper* fresh = AnimatorHelper::Get(e->Instantiate(*e->Content().Load<engine::Template>("Prefab/Driven")));
  fresh->Play("Unpaced", Mark("unpaced"));
  e.Step(2);
  EXPECT_EQ(Log(), (Events{"2 unpaced"})) << "a state with no clip plays in one step";

  engine::Object* hidden = e->Instantiate(*e->Content().Load<engine::Template>("Prefab/Driven"));
  AnimatorHelper* parked = AnimatorHelper::Get(hidden);
  hidden->SetActive(false);
  done = false;
  parked->Play("In", [&] { done = true; });
  EXPECT_TRUE(done) << "a hidden driver cannot run; its caller still hears back";
}

// Where Play on a hidden object completes at once, PlayLoop activates the object and shows the
// first step within the call.
TEST_F(AnimatorHelperTest, PlayLoopShowsAHiddenObject) {
  driven->SetActive(false);
  driver->PlayLoop("Loop", false);
  EXPECT_TRUE(driven->ActiveSelf());
  EXPECT_FLOAT_EQ(X(), 25);
}

}  // namespace
