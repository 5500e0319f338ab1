/*
 * Plays clips through a playable graph on a small animated object and checks when each play's
 * callback runs and which pose is shown by then. Callbacks go to the engine's timeline as "<frame>
 * <name>", so one comparison covers order, timing and the number of calls. The fixture leaves the
 * engine in frame 1, from which the expected frame numbers are counted.
 */
#include "Application/Scripts/System/Utility/AnimatorHelperPlayable.h"

#include <gtest/gtest.h>

#include "Application/Scripts/Game/System/App/AppResourceManager.h"
#include "Platform/Engine/Backend/Headless/HeadlessBackend.h"
#include "Platform/Engine/Content/Template.h"
#include "Platform/Engine/LogCapture.h"
#include "Tests/Support/TestEngine.h"

namespace {

using testing_support::RepoPath;
using testing_support::TestEngine;
using Events = std::vector<std::string>;

// Quarter-second frames, one run before each test; the timeline notes each callback with its
// frame number. The clip "Animator/Clips/Slide" moves x from 0 to 100 in half a second.
class AnimatorHelperPlayableTest : public ::testing::Test {
 protected:
  AnimatorHelperPlayableTest() : e(Options()) {
    static_cast<engine::HeadlessBackend*>(e->GetBackend())->SetFrameTime(0.25f);
    driven = e->Instantiate(*e->Content().Load<engine::Template>("Prefab/Driven"));
    player = AnimatorHelperPlayable::Get(driven->GetComponent<engine::Animator>());
    e.Step();
  }
  static TestEngine::Options Options() {
    TestEngine::Options o;
    o.content = RepoPath("Tests/Application/Scripts/System/Utility/Content");
    return o;
  }
  std::function<void()> Mark(const std::string& what) {
    return [this, what] { e.Events().Add(what); };
  }
  float X() const { return driven->LocalPosition().x; }
  const Events& Log() { return e.Events().Events(); }

  // Declared before the engine, so it is built first and destroyed last.
  engine::LogCapture log;
  TestEngine e;
  engine::Object* driven;
  AnimatorHelperPlayable* player;
};

// Half a second is two frames of 0.25: x is 50 in frame 2 and 100 in frame 3, where the callback
// runs in the same frame as the end pose.
TEST_F(AnimatorHelperPlayableTest, PlayRunsItsCallbackOnceOnTheFrameTheClipsLengthHasPassed) {
  player->Play("Clips/Slide", Mark("done"));
  EXPECT_TRUE(Log().empty());
  e.Step();
  EXPECT_FLOAT_EQ(X(), 50);
  EXPECT_TRUE(Log().empty());
  e.Step();
  EXPECT_FLOAT_EQ(X(), 100);
  EXPECT_EQ(Log(), Events{"3 done"});
  e.Step(4);
  EXPECT_EQ(Log(), Events{"3 done"});
  EXPECT_EQ(AnimatorHelperPlayable::Get(driven), player);
}

// The first play is replaced in frame 2 and reports in frame 3. The second already moves in that
// frame, from the start, so x is 50 and not 100, and it ends in frame 4.
TEST_F(AnimatorHelperPlayableTest, APlayThatReplacesAnotherEndsItAtItsNextCheckAndPlaysFromTheStart) {
  player->Play("Clips/Slide", Mark("first"));
  e.Step();
  player->Play("Clips/Slide", Mark("second"));
  e.Step();
  EXPECT_FLOAT_EQ(X(), 50);
  EXPECT_EQ(Log(), Events{"3 first"});
  e.Step();
  EXPECT_EQ(Log(), (Events{"3 first", "4 second"}));
}

// Both callbacks carry frame 1 because they run inside Play, with no step between.
TEST_F(AnimatorHelperPlayableTest, WithoutAnAnimatorOrAClipPlayCompletesAtOnce) {
  engine::Object* bare = e->CreateObject("Bare");
  AnimatorHelperPlayable::Get(bare)->Play("Clips/Slide", Mark("no animator"));
  EXPECT_EQ(Log(), Events{"1 no animator"});
  player->Play("Clips/Missing", Mark("no clip"));
  EXPECT_EQ(Log(), (Events{"1 no animator", "1 no clip"}));
  EXPECT_EQ(X(), 0);
}

// Destroyed half way, the player drops its callback unrun and the object keeps the pose it had, x
// 50.
TEST_F(AnimatorHelperPlayableTest, DestroyingThePlayerReleasesItsGraph) {
  player->Play("Clips/Slide", Mark("done"));
  e.Step();
  ASSERT_EQ(e->Graphs().PlayingCount(), 1u);
  e->DestroyImmediate(player);
  e.Step(3);
  EXPECT_EQ(e->Graphs().PlayingCount(), 0u);
  EXPECT_FLOAT_EQ(X(), 50);
  EXPECT_TRUE(Log().empty());
}

}  // namespace
