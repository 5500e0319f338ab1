/*
 * Plays clips on an object through an animation graph: a clip node is set as the source of an
 * output, the output is bound to an animator, and engine frames move the time on once Play is
 * called. The clip slides x from 0 to 100 over its length, so the object's x reads as the
 * percentage played. The tests follow the end of a clip, looping, hidden targets and the removal
 * of nodes and graphs.
 */
#include "Platform/Engine/Animation/AnimationGraph.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Platform/Engine/Animation/Animator.h"
#include "Platform/Engine/Backend/Headless/HeadlessBackend.h"
#include "Platform/Engine/Objects/Object.h"
#include "Tests/Support/TestEngine.h"

namespace {

using engine::AnimationGraph;

std::shared_ptr<engine::AnimationClip> Clip(float length, bool loop) {
  std::string error;
  // nlohmann reads a braced list as an object only if its elements are all pairs that begin with a
  // string. The key list holds pairs of numbers, so it stays an array of arrays.
  auto clip = engine::AnimationClip::FromJson(
      {{"length", length}, {"loop", loop}, {"curves", {{{"property", "position.x"}, {"keys", {{0, 0}, {length, 100}}}}}}},
      "Slide", "test clip", error);
  EXPECT_TRUE(clip) << error;
  return clip;
}

// Quarter-second frames over an object with an animator; its x shows the sampled pose.
class AnimationGraphTest : public ::testing::Test {
 protected:
  AnimationGraphTest() {
    static_cast<engine::HeadlessBackend*>(e->GetBackend())->SetFrameTime(0.25f);
    target = e->CreateObject("Target");
    animator = target->AddComponent<engine::Animator>();
    output = graph.CreateOutput("output", animator);
  }
  float X() const { return target->LocalPosition().x; }

  testing_support::TestEngine e;
  engine::Object* target;
  engine::Animator* animator;
  // Declared after e, so it is destroyed first, while the engine still exists.
  AnimationGraph graph{"test"};
  AnimationGraph::Output output;
};

TEST_F(AnimationGraphTest, APlayedClipNodeDrivesItsOutputsObjectUntilItsLengthHasPlayed) {
  const auto node = graph.CreateClipNode(Clip(0.5f, false));
  graph.SetSource(output, node);
  EXPECT_FALSE(graph.IsDone());
  e.Step();
  EXPECT_EQ(X(), 0);  // not played yet
  graph.Play();
  e.Step();
  EXPECT_FLOAT_EQ(X(), 50);
  EXPECT_FALSE(graph.IsDone());
  e.Step();
  EXPECT_FLOAT_EQ(X(), 100);
  EXPECT_TRUE(graph.IsDone());
  // Further frames move neither the pose nor the node's time, which stays at the clip's 0.5 s.
  e.Step(3);
  EXPECT_FLOAT_EQ(X(), 100);
  EXPECT_DOUBLE_EQ(graph.Time(node), 0.5);

  // A hidden target stands still.
  const auto again = graph.CreateClipNode(Clip(0.5f, false));
  // The graph is still playing, so the new node needs no second Play; it starts from its own time
  // 0.
  graph.SetSource(output, again);
  target->SetActive(false);
  e.Step(2);
  EXPECT_EQ(graph.Time(again), 0);
  target->SetActive(true);
  e.Step();
  EXPECT_FLOAT_EQ(X(), 50);
}

TEST_F(AnimationGraphTest, ALoopingClipNeverEndsAndAnOutputWithoutASourceIsDone) {
  const auto loop = graph.CreateClipNode(Clip(0.5f, true));
  graph.SetSource(output, loop);
  graph.Play();
  e.Step(3);
  EXPECT_FLOAT_EQ(X(), 50);  // 0.75 s into a half-second loop
  EXPECT_FALSE(graph.IsDone());
  // Destroying the node also clears it from the output, which then has no source and counts as
  // done. The pose stays at 50.
  graph.DestroyNode(loop);
  EXPECT_FALSE(graph.IsValid(loop));
  EXPECT_EQ(graph.Source(output), AnimationGraph::ClipNode{});
  EXPECT_TRUE(graph.IsDone());
  e.Step();
  EXPECT_FLOAT_EQ(X(), 50);
}

TEST_F(AnimationGraphTest, ADestroyedGraphStopsAtOnceAndLeavesThePose) {
  graph.SetSource(output, graph.CreateClipNode(Clip(1.0f, false)));
  graph.Play();
  e.Step();
  EXPECT_EQ(e->Graphs().PlayingCount(), 1u);
  graph.Destroy();
  EXPECT_FALSE(graph.IsValid());
  e.Step(4);
  // One frame of 0.25 s into a 1 s clip gives 25, and the four frames after Destroy add nothing.
  EXPECT_FLOAT_EQ(X(), 25);
  EXPECT_EQ(e->Graphs().PlayingCount(), 0u);
  {
    // The same animator is driven again from time 0, so one frame gives 25 once more. Leaving the
    // scope destroys the graph while it plays, which must stop it just as Destroy does.
    AnimationGraph scoped{"scoped"};
    scoped.SetSource(scoped.CreateOutput("output", animator), scoped.CreateClipNode(Clip(1.0f, false)));
    scoped.Play();
    e.Step();
    EXPECT_FLOAT_EQ(X(), 25);
  }
  e.Step();
  EXPECT_FLOAT_EQ(X(), 25);
  EXPECT_EQ(e->Graphs().PlayingCount(), 0u);
}

}  // namespace
