/*
 * Checks how curves are evaluated and how clip and controller files are read. Curves are parsed
 * straight from JSON text, while clips and controllers are written to a temporary folder and
 * loaded through a ContentStore. Bad content has to come back as null with its reason in the log,
 * so those tests capture the log around the loads.
 */
#include "Platform/Engine/Animation/AnimationClip.h"

#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Platform/Engine/Animation/AnimatorController.h"
#include "Platform/Engine/Content/ContentStore.h"
#include "Platform/Engine/LogCapture.h"
#include "Tests/Support/TempDir.h"

namespace {

using engine::AnimationClip;
using engine::AnimationCurve;

// On a parse failure the test is marked failed with the reader's message, and an empty curve is
// returned so that the caller can go on.
AnimationCurve Curve(const char* json) {
  std::string error;
  auto curve = AnimationCurve::Read(nlohmann::json::parse(json), error);
  EXPECT_TRUE(curve) << error;
  return curve ? *curve : AnimationCurve{};
}

TEST(AnimationCurve, HoldsOutsideItsKeysAndStepsWhenAsked) {
  // Between 0.5 and 1.5 the value runs from 10 to 30, so time 1.0 gives 20. Two keys share 1.5 and
  // the later one wins, giving 50 from there on; before the first key the value stays 10.
  const auto linear = Curve(R"({"property": "position.x", "keys": [[0.5, 10], [1.5, 30], [1.5, 50]]})");
  // A step curve keeps the earlier key until the next one is reached: 1 at 0.99, then 2 at exactly
  // 1.0.
  const auto step = Curve(R"({"property": "position.x", "interpolation": "step", "keys": [[0, 1], [1, 2]]})");
  // Booleans are read as 1 and 0. No interpolation is named, yet the value at 0.5 is still 1, so
  // this property steps by itself.
  const auto active = Curve(R"({"property": "active", "keys": [[0, true], [1, false]]})");
  struct Case {
    const AnimationCurve* curve;
    float at;
    float value;
  };
  const Case cases[] = {
      {&linear, 0.0f, 10},  {&linear, 1.0f, 20}, {&linear, 1.5f, 50}, {&linear, 9.0f, 50},
      {&step, 0.99f, 1},    {&step, 1.0f, 2},    {&active, 0.5f, 1},  {&active, 1.0f, 0},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(c.curve->Evaluate(c.at)[0], c.value) << c.at;
}

class ClipFiles : public ::testing::Test {
 protected:
  void Write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(dir.Path() / "Animator");
    std::ofstream(dir.Path() / "Animator" / (name + ".json")) << text;
  }
  // Declared before store, whose initialiser reads its path.
  testing_support::TempDir dir;
  engine::ContentStore store{dir.Path()};
};

TEST_F(ClipFiles, MalformedClipsLoadAsNoneWithOneReason) {
  struct Case {
    const char* body;  // inside {"kind": "clip", ...}
    const char* reason;
  };
  const Case cases[] = {
      {R"("curves": [{"property": "position.x", "keys": [[1, 0], [0, 1]]}])", "not in time order"},
      {R"("curves": [{"property": "colour", "keys": [[0, 0]]}])", "unknown curve property"},
      {R"("curves": [{"property": "position", "keys": [[0, 1]]}])", "wrong kind"},
      {R"("curves": [{"property": "alpha", "keys": [[-1, 1]]}])", "time >= 0"},
      {R"("curves": [{"property": "alpha", "keys": []}])", "at least one key"},
      {R"("curves": [{"property": "alpha", "interpolation": "cubic", "keys": [[0, 1]]}])", "interpolation"},
      {R"("curves": {})", "not a list"},
      {R"("length": -1)", "length"},
      {R"("length": 0.5, "events": [{"time": 0.6, "name": "Late"}])", "after the clip's end"},
      {R"("events": [{"time": 0.1}])", "an event is not"},
  };
  int i = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    // Every case gets a file name of its own, Bad0, Bad1 and so on, so no case meets the store's
    // answer for an earlier one.
    const std::string name = "Bad" + std::to_string(i++);
    Write(name, std::string(R"({"kind": "clip", )") + c.body + "}");
    engine::LogCapture log;
    EXPECT_EQ(store.Load<AnimationClip>("Animator/" + name), nullptr);
    // The second load must also give null but add no log line, so the failure is remembered and
    // reported once.
    EXPECT_EQ(store.Load<AnimationClip>("Animator/" + name), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find(c.reason), std::string::npos) << log.Lines()[0].text;
  }
}

TEST_F(ClipFiles, LengthDefaultsToTheLastKeyOrEvent) {
  // The last key is at 0.4 and the last event at 0.7, so the length is 0.7. The events are written
  // out of order and must come back sorted by time.
  Write("Keys", R"({"kind": "clip", "curves": [{"property": "alpha", "keys": [[0, 0], [0.4, 1]]}],
                    "events": [{"time": 0.7, "name": "Late"}, {"time": 0.1, "name": "Early"}]})");
  auto clip = store.Load<AnimationClip>("Animator/Keys");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Name(), "Keys");
  EXPECT_FLOAT_EQ(clip->Length(), 0.7f);
  ASSERT_EQ(clip->Events().size(), 2u);
  EXPECT_EQ(clip->Events()[0].name, "Early");
}

TEST_F(ClipFiles, ControllerRefusesNamelessAndDuplicateStates) {
  Write("NoName", R"({"kind": "animator", "states": [{"clip": null}]})");
  Write("Twice", R"({"kind": "animator", "states": [{"name": "In"}, {"name": "In"}]})");
  // The clip is written inline and its name differs from its state's. That is accepted: the clip
  // keeps FadeIn, and the log mentions the mismatch once.
  Write("Renamed", R"({"kind": "animator", "states": [{"name": "In", "clip": {"name": "FadeIn", "length": 1}}]})");
  engine::LogCapture log;
  EXPECT_EQ(store.Load<engine::AnimatorController>("Animator/NoName"), nullptr);
  EXPECT_EQ(store.Load<engine::AnimatorController>("Animator/Twice"), nullptr);
  EXPECT_EQ(log.Count("two states named \"In\""), 1);
  auto renamed = store.Load<engine::AnimatorController>("Animator/Renamed");
  ASSERT_NE(renamed, nullptr);
  EXPECT_EQ(renamed->Clips().front()->Name(), "FadeIn");
  EXPECT_EQ(log.Count("finds clips by their state's name"), 1);
}

}  // namespace
