// A screen with nothing moving lays out nothing again (so a window draws nothing new) until the
// player does something. The title's box breathes and the waiting uncles shake now and then:
// those screens are never still for long.
#include <gtest/gtest.h>

#include "Application/Scripts/Game/GameComponents.h"
#include "Application/Scripts/System/App/AppSceneManager.h"
#include "Platform/Engine/UI/UiSystem.h"
#include "Tests/Support/TestEngine.h"

namespace still_screens_test {

using testing_support::TestEngine;

// Steps until `still` frames in a row made no layout pass, at most `frames`; true when they did.
bool SettlesStill(TestEngine& e, int frames, int still) {
  uint64_t pass = e->UI().Frame().pass;
  int quiet = 0;
  for (int i = 0; i < frames && quiet < still; ++i) {
    e.Step();
    const uint64_t now = e->UI().Frame().pass;
    quiet = now == pass ? quiet + 1 : 0;
    pass = now;
  }
  return quiet >= still;
}

bool Changing() { return AppSceneManager::Instance()->IsChanging(); }

TEST(StillScreens, TheCollectionLaysOutNothingOnceItStandsAndATapMovesItAgain) {
  TestEngine e;
  RegisterGameComponents(e->Components());
  ASSERT_TRUE(e->LoadScene("Boot"));
  ASSERT_TRUE(e.StepUntil([] { return AppSceneManager::Instance() && !Changing(); }));
  EXPECT_FALSE(SettlesStill(e, 300, 120)) << "the title's box breathes";

  e.Tap("Title/UICanvas/TitleUi/Buttons/Setting");
  ASSERT_TRUE(e.StepUntil([] { return !Changing(); }));
  ASSERT_TRUE(SettlesStill(e, 600, 300));

  // A character chosen: his card shows it, then the screen stands again.
  const uint64_t before = e->UI().Frame().pass;
  e.Headless().Tap({320, 1136 - 330});
  e.Step();
  EXPECT_GT(e->UI().Frame().pass, before);
  EXPECT_TRUE(SettlesStill(e, 600, 300));
}

}  // namespace still_screens_test
