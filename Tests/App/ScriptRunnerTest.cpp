/*
 * Checks the script language and its playback. Parse turns a text into commands or refuses it with
 * a one-line reason; Advance then carries them out, called once before each engine step until
 * Done. The playback tests build a small canvas with one button, whose clicks are recorded with
 * their frame number, and compare them with the frames the script's waits lead to.
 */
#include "App/ScriptRunner.h"

#include <gtest/gtest.h>

#include "Platform/Engine/LogCapture.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/EventSystem.h"
#include "Platform/Engine/UI/Image.h"
#include "Tests/Support/TestEngine.h"

namespace {

using Kind = ScriptRunner::Command::Kind;

TEST(ScriptRunner, ParsesEveryCommand) {
  ScriptRunner s;
  std::string error;
  ASSERT_TRUE(s.Parse("# start\n\n  tap 10 20\ntap Canvas/Start Button\npress 1 2\nmove 3 4\nrelease 5 6\n"
                      "wait 30\nwait 1.5s\nshot title-1_ja\nquit\n",
                      "s.txt", error))
      << error;
  const auto& c = s.Commands();
  // The comment and the blank line give no command.
  ASSERT_EQ(c.size(), 9u);
  EXPECT_EQ(c[0].kind, Kind::TapAt);
  EXPECT_EQ(c[0].position, (engine::Vec2{10, 20}));
  EXPECT_EQ(c[0].line, 3);
  EXPECT_EQ(c[1].kind, Kind::TapObject);
  // What follows tap is not two numbers, so the rest of the line is a path, its space included.
  EXPECT_EQ(c[1].text, "Canvas/Start Button");
  EXPECT_EQ(c[4].kind, Kind::Release);
  EXPECT_EQ(c[5].kind, Kind::WaitFrames);
  EXPECT_EQ(c[5].amount, 30);
  EXPECT_EQ(c[6].kind, Kind::WaitSeconds);
  EXPECT_EQ(c[6].amount, 1.5);
  EXPECT_EQ(c[7].text, "title-1_ja");
  EXPECT_EQ(c[8].kind, Kind::Quit);
}

TEST(ScriptRunner, ACommentMayEndALine) {
  ScriptRunner s;
  std::string error;
  // A hash starts a comment only after a space or a tab; the one inside "Canvas/No#1" belongs to
  // the path.
  ASSERT_TRUE(s.Parse("wait 2  # let the title settle\nshot title\t# first\ntap Canvas/No#1 # the button\n"
                      "wait 216000\nwait 3600s\n",
                      "s.txt", error))
      << error;
  const auto& c = s.Commands();
  ASSERT_EQ(c.size(), 5u);
  EXPECT_EQ(c[0].amount, 2);
  EXPECT_EQ(c[1].text, "title");
  EXPECT_EQ(c[2].text, "Canvas/No#1");
  // This and the next are the largest waits allowed; the refused lines below go just past them.
  EXPECT_EQ(c[3].amount, 216000);
  EXPECT_EQ(c[4].amount, 3600);
}

struct BadLine {
  const char* line;
  const char* error;
  // Names a failing case by its script line.
  friend void PrintTo(const BadLine& b, std::ostream* os) { *os << b.line; }
};

class ScriptRefuses : public ::testing::TestWithParam<BadLine> {};

// Each text is a single line without a line break at its end, hence the 1 in each reason. "wait
// 2.5" fails because frames are whole and the "s" is missing, whereas "wait 1e20" is read as a
// number and refused for its size. In "shot a#b" the hash follows no space, so it stays in the
// name and makes it invalid.
INSTANTIATE_TEST_SUITE_P(
    BadLines, ScriptRefuses,
    ::testing::Values(BadLine{"jump 1 2", "s.txt:1: unknown command \"jump\": jump 1 2"},
                      BadLine{"tap", "s.txt:1: tap needs X Y or an object's path: tap"},
                      BadLine{"press 1", "s.txt:1: press needs X Y: press 1"},
                      BadLine{"wait 2.5", "s.txt:1: wait takes whole frames (\"wait 30\") or seconds (\"wait 1.5s\"): wait 2.5"},
                      BadLine{"wait -1s", "s.txt:1: wait takes whole frames (\"wait 30\") or seconds (\"wait 1.5s\"): wait -1s"},
                      // Screenshot names cannot climb out of the screenshot folder.
                      BadLine{"shot ../../etc/x", "s.txt:1: a screenshot name is letters, digits, \"-\" and \"_\" only: shot ../../etc/x"},
                      BadLine{"shot /tmp/x", "s.txt:1: a screenshot name is letters, digits, \"-\" and \"_\" only: shot /tmp/x"},
                      BadLine{"shot", "s.txt:1: a screenshot name is letters, digits, \"-\" and \"_\" only: shot"},
                      // Waits that would overflow a frame counter or never end.
                      BadLine{"wait 1e20", "s.txt:1: a wait is at most 216000 frames or 3600 seconds: wait 1e20"},
                      BadLine{"wait 1e300s", "s.txt:1: a wait is at most 216000 frames or 3600 seconds: wait 1e300s"},
                      BadLine{"wait 216001", "s.txt:1: a wait is at most 216000 frames or 3600 seconds: wait 216001"},
                      BadLine{"wait 3600.5s", "s.txt:1: a wait is at most 216000 frames or 3600 seconds: wait 3600.5s"},
                      BadLine{"shot a#b", "s.txt:1: a screenshot name is letters, digits, \"-\" and \"_\" only: shot a#b"}));

TEST_P(ScriptRefuses, NamingTheLine) {
  ScriptRunner s;
  std::string error;
  EXPECT_FALSE(s.Parse(GetParam().line, "s.txt", error));
  // The whole reason is compared: script name, line number, cause and the line itself.
  EXPECT_EQ(error, GetParam().error);
}

TEST(ScriptRunner, TapsByPathAndPositionWaitAndCountWhatFails) {
  testing_support::TestEngine e;
  e->CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
  engine::Object* canvas = e->CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::Object* button = e->CreateObject("Button", canvas);
  // Around the centre set below, the button covers 118 to 218 counted from the top.
  button->Rect().sizeDelta = {100, 100};
  button->SetAnchoredPosition({0, 400});  // centre at (320, 968) from the bottom: 168 from the top
  button->AddComponent<engine::Image>();
  button->AddComponent<engine::Button>()->AddListener([&e] { e.Events().Add("click"); });

  ScriptRunner s;
  std::string error;
  // Script positions count from the top, so 320 168 hits the button's centre. 320 968 is the same
  // point counted from the bottom and must miss, which is why the sixth frame has one click and
  // not two.
  ASSERT_TRUE(s.Parse("wait 2\ntap Canvas/Button\nwait 3\ntap 320 168\ntap 320 968\ntap Canvas/Nothing\nwait 0.1s\nshot x\n",
                      "s.txt", error));
  engine::LogCapture log;
  // The bound keeps a script that never finishes from hanging the test; the check of Done after
  // the loop then fails instead.
  for (int frame = 0; frame < 20 && !s.Done(); ++frame) {
    // Before the step, so that a tap is handled in the frame whose number the click records.
    s.Advance(*e, "/nonexistent-shots");
    e.Step();
  }
  EXPECT_TRUE(s.Done());
  // Two frames of waiting, the tap in the third; three more, then the taps in the sixth.
  EXPECT_EQ(e.Events().Events(), (std::vector<std::string>{"3 click", "6 click"}));
  EXPECT_EQ(s.Failures(), 2);  // the missing object, and a headless engine draws no screenshot
  EXPECT_EQ(log.Count("s.txt:6: no shown object at \"Canvas/Nothing\""), 1);
  EXPECT_EQ(log.Count("s.txt:8: screenshot"), 1);
}

TEST(ScriptRunner, AnIfShownTapSkipsWhatIsGoneOrAtScaleZeroWithoutFailing) {
  testing_support::TestEngine e;
  e->CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
  engine::Object* canvas = e->CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::Object* button = e->CreateObject("Button", canvas);
  button->Rect().sizeDelta = {100, 100};
  button->AddComponent<engine::Image>();
  button->AddComponent<engine::Button>()->AddListener([&e] { e.Events().Add("click"); });

  ScriptRunner s;
  std::string error;
  EXPECT_FALSE(s.Parse("tap? 10 20\n", "s.txt", error)) << "a path, not a position";
  // The runner that just refused a text is used again, and only the commands of this one are
  // expected to run.
  ASSERT_TRUE(s.Parse("tap? Canvas/Button\nwait 2\ntap? Canvas/Button\ntap? Canvas/Nothing\nwait 1\n", "s.txt", error));
  engine::LogCapture log;
  for (int frame = 0; frame < 10 && !s.Done(); ++frame) {
    s.Advance(*e, "/nonexistent-shots");
    e.Step();
    // Set after the step, so the tap in frame 1 still meets the button at full size and the one
    // after the wait finds it at zero.
    button->SetLocalScale({0, 0, 1});
  }
  EXPECT_EQ(e.Events().Events(), (std::vector<std::string>{"1 click"})) << "the second tap found it at scale zero";
  // Neither the shrunken button nor the path without an object counts as a failure, unlike a plain
  // tap at a missing object.
  EXPECT_EQ(s.Failures(), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
