#include <gtest/gtest.h>

#include "Platform/Engine/Engine.h"
#include "Tests/Support/TestEngine.h"

namespace {

using testing_support::TestEngine;

// The engine's Step takes no number: a frame count given to it would have been read as seconds.
template <class E>
concept StepsByANumber = requires(E& e) { e.Step(3); };
template <class E>
concept RunsWholeSeconds = requires(E& e) { e.RunFrame(3); };
static_assert(!StepsByANumber<engine::Engine>);
static_assert(!RunsWholeSeconds<engine::Engine>);
static_assert(StepsByANumber<TestEngine>);

TEST(FrameStepTest, TheFixtureStepsFramesAndTheEngineRunsOneFrameOfTheGivenLength) {
  TestEngine e;
  e.Step(3);
  EXPECT_EQ(e->FrameCount(), 3u);
  EXPECT_NEAR(e->Time().time, 3.0 / 60.0, 1e-6);
  e->RunFrame(0.5f);
  EXPECT_EQ(e->FrameCount(), 4u);
  EXPECT_FLOAT_EQ(e->DeltaTime(), 0.5f);
  e->Step();
  EXPECT_EQ(e->FrameCount(), 5u);
  EXPECT_FLOAT_EQ(e->DeltaTime(), 1.0f / 60.0f);
}

}  // namespace
