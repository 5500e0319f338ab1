// A frame after no change to what is shown lays out nothing again (its pass stands, and a
// backend draws nothing new); every change the engine's setters make lays it out. Debug builds
// check each still frame against a fresh pass, so a missed change stops the program.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/Content/Sprite.h"
#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/UI/GridLayoutGroup.h"
#include "Platform/Engine/UI/Text.h"
#include "Tests/Platform/Engine/UI/UiTestScene.h"
#include "Tests/Support/TestEngine.h"

namespace still_frame_test {

using engine::Object;
using testing_support::TestEngine;

// A canvas with a picture, a label and a grid of two cells, stepped until it stands.
struct StillScene {
  StillScene() {
    canvas = ui_test::MakeCanvas(*e);
    picture = ui_test::MakeBox(*e, canvas, "Picture", {0, 200}, {100, 100});
    label = ui_test::MakeBox(*e, canvas, "Label", {0, -200}, {300, 60}, false);
    label->AddComponent<engine::Text>()->SetText("still");
    grid = ui_test::MakeBox(*e, canvas, "Grid", {0, 0}, {400, 200}, false);
    grid->AddComponent<engine::GridLayoutGroup>()->SetCellSize({100, 100});
    // The cells get neither position nor size here; the grid's cell size is what the GridCells
    // case changes later.
    for (const char* name : {"A", "B"}) ui_test::MakeBox(*e, grid, name, {}, {});
    hidden = ui_test::MakeBox(*e, canvas, "Hidden", {}, {50, 50});
    hidden->SetActive(false);
    // Lets the first layout settle, so that the pass number a test reads next is one that stands.
    e.Step(2);
  }
  // Comparing this number before and after a frame tells whether that frame laid out again.
  uint64_t Pass() { return e->UI().Frame().pass; }

  // The raw pointers below refer to objects made in this engine. A case may destroy one, as
  // DestroyAnObject does with picture, so the test body does not touch them after the change is
  // applied.
  TestEngine e;
  Object* canvas;
  Object* picture;
  Object* label;
  Object* grid;
  Object* hidden;
};

// One case of the parameterised test. The name becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct Change {
  const char* name;
  std::function<void(StillScene&)> apply;
  bool shows;  // whether the frame after it lays out again
};

// Runs while the tests are being registered, before any scene exists, which is why each change
// receives its scene as an argument.
std::vector<Change> Changes() {
  // The cases capture these two helpers by value, because they run long after this function has
  // returned.
  auto text = [](StillScene& s) { return s.label->GetComponent<engine::Text>(); };
  auto image = [](StillScene& s) { return s.picture->GetComponent<engine::Image>(); };
  return {
      {"Move", [](StillScene& s) { s.picture->SetAnchoredPosition({10, 200}); }, true},
      {"Scale", [](StillScene& s) { s.picture->SetLocalScale({2, 2, 1}); }, true},
      {"ScaleToZero", [](StillScene& s) { s.picture->SetLocalScale({0, 0, 1}); }, true},
      {"Turn", [](StillScene& s) { s.picture->SetLocalEulerAngles({0, 0, 30}); }, true},
      {"Resize", [](StillScene& s) { s.picture->Rect().sizeDelta = {120, 100}; }, true},
      {"Colour", [image](StillScene& s) { image(s)->SetColor({1, 0, 0, 1}); }, true},
      {"Sprite", [image](StillScene& s) { image(s)->SetSprite(engine::Sprite::FromPixels(1, 1, {1, 2, 3, 255})); }, true},
      {"Text", [text](StillScene& s) { text(s)->SetText("moved"); }, true},
      {"FontSize", [text](StillScene& s) { text(s)->SetFontSize(30); }, true},
      {"Alignment", [text](StillScene& s) { text(s)->SetAlignment(engine::TextAnchor::LowerRight); }, true},
      {"Hide", [](StillScene& s) { s.picture->SetActive(false); }, true},
      {"Show", [](StillScene& s) { s.hidden->SetActive(true); }, true},
      {"SwitchOffTheImage", [image](StillScene& s) { image(s)->SetEnabled(false); }, true},
      {"AddAnObject", [](StillScene& s) { ui_test::MakeBox(*s.e, s.canvas, "New", {}, {10, 10}); }, true},
      {"AddAComponent", [](StillScene& s) { s.label->AddComponent<engine::Image>(); }, true},
      {"DestroyAnObject", [](StillScene& s) { s.e->Destroy(s.picture); }, true},
      {"Reorder", [](StillScene& s) { s.picture->SetAsLastSibling(); }, true},
      {"Reparent", [](StillScene& s) { s.picture->SetParent(s.grid); }, true},
      {"GridCells", [](StillScene& s) { s.grid->GetComponent<engine::GridLayoutGroup>()->SetCellSize({80, 80}); }, true},
      {"ScreenSize", [](StillScene& s) { s.e->GetDevice().SetScreenSize(1080, 1920); }, true},
      {"SameValues", [image, text](StillScene& s) {
         // Each setter is given the value already in place: "still" is the text from the
         // constructor, and the picture is already active. A setter that marked a change without
         // comparing first would fail here.
         s.picture->SetAnchoredPosition(s.picture->AnchoredPosition());
         image(s)->SetColor(image(s)->GetColor());
         text(s)->SetText("still");
         s.picture->SetActive(true);
       }, false},
      {"ReadingTheRect", [](StillScene& s) { (void)std::as_const(*s.picture).Rect().computed; }, false},
      {"UnderAHiddenObject", [](StillScene& s) {
         // Size and scale really change, but the object is inactive, so nothing on screen does.
         s.hidden->SetLocalScale({3, 3, 1});
         s.hidden->Rect().sizeDelta = {70, 70};
       }, false},
      {"UnderAZeroScale", [](StillScene& s) {
         // Shrinking the grid to nothing is itself a visible change. The two steps inside the case
         // absorb that layout, so the frame the test measures has just the move of a cell nobody
         // can see.
         s.grid->SetLocalScale({0, 0, 1});
         s.e.Step(2);
         s.grid->Find("A")->SetAnchoredPosition({5, 5});
       }, false},
  };
}

class StillFrame : public ::testing::TestWithParam<Change> {};

INSTANTIATE_TEST_SUITE_P(Changes, StillFrame, ::testing::ValuesIn(Changes()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(StillFrame, AFrameLaysOutAgainOnlyAfterAChangeToWhatIsShown) {
  StillScene s;
  const uint64_t still = s.Pass();
  s.e.Step(5);
  ASSERT_EQ(s.Pass(), still) << "nothing changed";
  GetParam().apply(s);
  // Read after the change rather than reusing the earlier number, since a case may step frames of
  // its own, as UnderAZeroScale does.
  const uint64_t before = s.Pass();
  s.e.Step();
  EXPECT_EQ(s.Pass() > before, GetParam().shows);
  // Standing again after it.
  s.e.Step();
  // The extra frame before this gives the change time to settle; from here the number must hold
  // for five more frames.
  const uint64_t after = s.Pass();
  s.e.Step(5);
  EXPECT_EQ(s.Pass(), after);
}

#ifndef NDEBUG
// Compiled for debug builds alone, because the check that stops the program exists just there.
TEST(StillFrameDeathTest, AChangeMadeWithoutMarkingItStopsADebugBuild) {
  StillScene s;
  // Written behind the setters' back, as a new setter that forgot MarkChanged would.
  auto& rect = const_cast<engine::RectTransform&>(std::as_const(*s.picture).Rect());
  // The const access used above is the one ReadingTheRect shows to mark nothing, so this write
  // goes unnoticed until the debug check compares layouts.
  rect.sizeDelta = {300, 300};
  // The step runs in a child process, so the stop does not end the suite. The pattern also
  // requires the message to give the path of the changed object.
  EXPECT_DEATH(s.e.Step(), "no change marked.*Canvas/Picture");
}
#endif

}  // namespace still_frame_test
