/*
 * Tests the parts of the game screen one by one, built from the real prefabs on a bare canvas
 * without booting the game: the cells and their grid, the cover, the result buttons and the large
 * character. Widgets sets up an engine, a resource manager and the play layout, and the tests then
 * call the parts directly and step the engine frame by frame to watch animators, sprites, hit
 * tests and sound. Many expectations count frames of 1/60 s, so the number of steps before a check
 * matters.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Application/Scripts/Game/GameComponents.h"
#include "Application/Scripts/Game/Scenes/InGame/Main/InGameMain.h"
#include "Application/Scripts/Game/Scenes/InGame/UI/InGameUI.h"
#include "Application/Scripts/Game/System/App/AppConst/AppConst.h"
#include "Application/Scripts/Game/System/App/AppResourceManager.h"
#include "Application/Scripts/System/Utility/AnimatorHelper.h"
#include "Platform/Engine/Animation/AnimatorController.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Content/Sprite.h"
#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/LogCapture.h"
#include "Platform/Engine/Math/Random.h"
#include "Platform/Engine/UI/UiSystem.h"
#include "Tests/Platform/Engine/UI/UiTestScene.h"
#include "Tests/Support/TempDir.h"
#include "Tests/Support/TestEngine.h"

// Named as well, so that in a unity build its helpers stay apart from other files' ones.
namespace in_game_widgets_test {
namespace {

using namespace Scripts::Game::Scenes::InGame;
using Main::Node;
using testing_support::TestEngine;
using Names = std::vector<std::string>;

// The play layout and a few cells from the real content on a reference-sized canvas.
struct Widgets {
  // The order matters: Create() goes through the resource manager's instance and puts objects
  // without a parent on the canvas, so both must exist before the layout is made.
  Widgets() {
    RegisterGameComponents(e->Components());
    e->CreateObject("Statics")->AddComponent<AppResourceManager>();
    canvas = ui_test::MakeCanvas(*e);
    main = Create(AppConst::Path::Prefab::InGame::Main)->GetComponent<Main::InGameMain>();
  }
  engine::Object* Create(std::string_view path, engine::Object* parent = nullptr) {
    return AppResourceManager::Instance()->CreatePrefab(path, parent ? parent : canvas);
  }
  Main::CtrlNodes& Grid() { return main->CtrlBox().CtrlNodes(); }
  // n cells under the grid, enabled, as the screen makes them.
  std::vector<Node*> Cells(int n) {
    std::vector<Node*> cells;
    for (int i = 0; i < n; ++i) {
      Node* node = Create(AppConst::Path::Prefab::InGame::NodeOjisan, nullptr)->GetComponent<Node>();
      node->Init();
      // SetChild moves the cell from the canvas to the grid and adds it to the end of the grid's
      // list, so the order of these calls decides each cell's index.
      Grid().SetChild(node);
      cells.push_back(node);
    }
    // The cover shares the box with the cells, so it is switched off to let hit tests reach them.
    main->CtrlBox().ButtonCover().SetActive(false);
    return cells;
  }
  engine::Object& Body(Node* node) { return *node->Owner().Find("Body"); }
  bool Drawn(const engine::Object& o) {
    for (const auto& item : e->UI().LayOut().items) {
      if (&item.graphic->Owner() == &o) return true;
    }
    return false;
  }
  // A missing screen point fails the test here, but the caller still gets a point back and carries
  // on.
  engine::Vec2 Centre(engine::Object& o) {
    engine::Vec2 p;
    EXPECT_TRUE(e->UI().ScreenPointOf(o, p));
    return p;
  }
  // The single zero is part of the name, so n must be one digit: n = 2 gives face_angry_02. Tests
  // compare the returned pointers with the image's sprite, so they rely on identity and not on
  // equal pictures.
  std::shared_ptr<engine::Sprite> Face(int id, int n) {
    return AppResourceManager::LoadResource<engine::Sprite>(AppConst::Path::SpritePath::Ojisan(id, "face_angry_0" + std::to_string(n)));
  }

  // Declared before the engine, so it is constructed first and destroyed last and can capture
  // lines from the engine's whole life.
  engine::LogCapture log;
  TestEngine e;
  engine::Object* canvas = nullptr;
  Main::InGameMain* main = nullptr;
};

// Widgets stays a plain struct so that a test can also build several in turn, as the shake test
// does for its cases.
class InGameWidgetsTest : public ::testing::Test, public Widgets {};

TEST_F(InGameWidgetsTest, TheTemplatesWireEveryPartAndHoldEveryStateTheScreenPlays) {
  ASSERT_NE(main, nullptr);
  UI::InGameUI* ui = Create(AppConst::Path::Prefab::InGame::Ui)->GetComponent<UI::InGameUI>();
  ASSERT_NE(ui, nullptr);
  Node* node = Create(AppConst::Path::Prefab::InGame::NodeOjisan)->GetComponent<Node>();
  ASSERT_NE(node, nullptr);

  EXPECT_NE(Grid().CellLayout(), nullptr);
  // The node made above sits on the canvas and never went through SetChild, so the grid's list is
  // still empty.
  EXPECT_TRUE(Grid().Nodes().empty());
  for (ButtonExt* b : {&ui->CtrlButton().ButtonTop(), &ui->CtrlButton().ButtonReview(), &ui->CtrlButton().ButtonReplay()}) {
    EXPECT_NE(b->button, nullptr);
    EXPECT_NE(b->buttonImage, nullptr);
    EXPECT_NE(b->text, nullptr);
  }
  EXPECT_NE(node->ButtonOjisan().button, nullptr);
  EXPECT_NE(node->ButtonOjisan().buttonImage, nullptr);

  struct Owner {
    engine::Object* object;
    Names states;
  };
  // Each object is paired with the states it must have; further states in its animator would go
  // unnoticed.
  const Owner owners[] = {{&node->Owner(), {"In", "Out", "Shake", "ShakeHorizontal", "ShakeVertical"}},
                          {main->Owner().Find("Box/Cover"), {"Out", "On"}},
                          {ui->Owner().Find("Buttons"), {"In", "Off"}},
                          {main->Owner().Find("BigOjisan"), {"In", "Off"}}};
  for (const Owner& o : owners) {
    auto* animator = o.object->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr) << o.object->Path();
    for (const auto& state : o.states) EXPECT_TRUE(animator->HasState(state)) << o.object->Path() << " " << state;
  }
  e.Step(5);
  EXPECT_FALSE(Drawn(*main->Owner().Find("BigOjisan/Face"))) << "the large character waits at scale zero";
  EXPECT_FALSE(Drawn(*ui->Owner().Find("Buttons/Replay"))) << "and so do the result buttons";
  // Every captured log line is reported as a failure, so a template that loads with a complaint
  // does not pass.
  for (const auto& line : log.Lines()) ADD_FAILURE() << line.text;
}

TEST_F(InGameWidgetsTest, ACellThatHasLeftIsNeitherDrawnNorHitAndLeavesOnceForTwoTaps) {
  std::vector<Node*> cells = Cells(2);
  Node* cell = cells[0];
  e.Step();
  // Taken while the cell still has its full size, so the later hit tests probe the same spot after
  // it has shrunk away.
  const engine::Vec2 centre = Centre(Body(cell));
  EXPECT_TRUE(Drawn(Body(cell)));
  EXPECT_EQ(e->UI().HitTest(centre), &Body(cell));

  int left = 0;
  cell->MoveOut([&] { ++left; });
  // The first call has already disabled the button, so this one must do nothing; if its callback
  // ran, left would reach 10 or more.
  cell->MoveOut([&] { left += 10; });
  EXPECT_FALSE(cell->ButtonOjisan().IsEnable());
  e.StepUntil([&] { return left != 0; });
  // Extra frames give a late second callback the chance to show up before the count is checked.
  e.Step(3);
  EXPECT_EQ(left, 1) << "the second MoveOut found the cell disabled";
  EXPECT_EQ(Body(cell).LocalScale().x, 0.0f);
  EXPECT_FALSE(Drawn(Body(cell)));
  EXPECT_NE(e->UI().HitTest(centre), &Body(cell));
  EXPECT_TRUE(Drawn(Body(cells[1]))) << "its neighbour stays";

  int in = 0;
  cell->MoveIn([&] { ++in; });
  e.StepUntil([&] { return in != 0; });
  EXPECT_TRUE(Drawn(Body(cell))) << "In brings it back, enabled or not";
  // The hit test finds the body although its button is disabled: being hit depends on the cell
  // being back, not on the button's state.
  EXPECT_EQ(e->UI().HitTest(centre), &Body(cell));
  EXPECT_FALSE(cell->ButtonOjisan().IsEnable());
}

TEST_F(InGameWidgetsTest, TheGridMovesEveryCellInAndEnablesEachAtTheEndOfItsOwnAnimation) {
  std::vector<Node*> cells = Cells(3);
  Grid().EnableButtonOjisans(false);
  for (Node* c : cells) EXPECT_EQ(c->Owner().Parent(), &Grid().Owner());
  ASSERT_EQ(Grid().Nodes().size(), 3u);
  EXPECT_EQ(Grid().Nodes()[2].Get(), cells[2]) << "cell i is the i-th made";

  std::vector<int> order;
  Grid().MoveIn([&] {
    // The callback runs just before its own cell is enabled.
    int enabled = 0;
    // Counts the enabled cells at the moment of each callback. One cell finishing after another
    // gives 0, 1, 2; enabling before the callback would give 1, 2, 3, and enabling all together
    // after the last one 0, 0, 0.
    for (Node* c : cells) enabled += c->ButtonOjisan().IsEnable();
    order.push_back(enabled);
  });
  for (Node* c : cells) EXPECT_FALSE(c->ButtonOjisan().IsEnable());
  e.StepUntil([&] { return order.size() == 3; });
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  for (Node* c : cells) EXPECT_TRUE(c->ButtonOjisan().IsEnable());

  // With the middle cell disabled, only cells 0 and 2 leave, so the callback, which runs once per
  // leaving cell, comes twice. The 30 frames after that would expose a third.
  Grid().EnableButtonOjisan(cells[1], false);
  int out = 0;
  Grid().MoveOut([&] { ++out; });
  e.StepUntil([&] { return out == 2; });
  e.Step(30);
  EXPECT_EQ(out, 2) << "the disabled cell does not leave";
  EXPECT_TRUE(Drawn(Body(cells[1])));
  EXPECT_FALSE(Drawn(Body(cells[0])));
}

TEST(InGameWidgetsShakeTest, OnlyEnabledCellsShakeAndTheDrawPicksTheShake) {
  struct Case {
    int r;
    const char* state;
  };
  for (const Case c : {Case{0, "Shake"}, Case{1, "ShakeHorizontal"}, Case{2, "ShakeVertical"}}) {
    SCOPED_TRACE(c.state);
    // A new engine for each case keeps animator states and scripted draws from leaking into the
    // next one.
    Widgets w;
    engine::Random& random = w.e->GetDevice().Rand();
    // Two cells, each waiting 0.5 s; the second is disabled before the wake.
    random.ScriptFloats({0.5f, 0.5f});
    std::vector<Node*> cells;
    for (int i = 0; i < 2; ++i) {
      Node* node = w.Create(AppConst::Path::Prefab::InGame::NodeOjisan, nullptr)->GetComponent<Node>();
      w.Grid().SetChild(node);
      cells.push_back(node);
    }
    w.Grid().EnableButtonOjisan(cells[1], false);
    // At its wake the first cell draws from [0, 1), then r; both then wait 3 s.
    random.ScriptInts({0, c.r});
    random.ScriptFloats({3.0f, 3.0f});
    auto* first = cells[0]->Owner().GetComponent<engine::Animator>();
    auto* second = cells[1]->Owner().GetComponent<engine::Animator>();
    w.e.StepUntil([&] { return !first->CurrentState().empty(); }, 60);
    // One more frame, so that the second cell has had its own wake as well before its state is
    // read.
    w.e.Step();
    EXPECT_EQ(first->CurrentState(), c.state);
    EXPECT_EQ(second->CurrentState(), "") << "a disabled cell never shakes";
    // Six values were scripted: two waits of 0.5 s, two integers for the first cell and two waits
    // of 3 s. None left means that the second cell took its next wait too.
    EXPECT_EQ(random.ScriptedLeft(), 0u) << "the disabled cell drew its next wait and nothing else";
  }
}

TEST_F(InGameWidgetsTest, AShakeAndALeaveInNeighbouringFramesEndWithTheCellGone) {
  // The gap is the number of frames between the shake and the leave, with 0 putting both calls in
  // the same frame. Each pass adds a new cell to the same grid.
  for (int gap : {0, 1, 2}) {
    SCOPED_TRACE(gap);
    Node* cell = Cells(1)[0];
    auto* animator = cell->Owner().GetComponent<engine::Animator>();
    e.Step();
    cell->ShakeHorizontal(nullptr);
    e.Step(gap);
    bool gone = false;
    cell->MoveOut([&] { gone = true; });
    // Once "Out" drives the cell, nothing else does.
    Names states;
    for (int i = 0; i < 40; ++i) {
      e.Step();
      // Only changes are noted, so a clean run gives "Out" alone or the shake followed by "Out". A
      // shake that took over again would add a third entry and break the limit of two below.
      if (states.empty() || states.back() != animator->CurrentState()) states.push_back(animator->CurrentState());
    }
    EXPECT_TRUE(gone);
    EXPECT_EQ(states.back(), "Out");
    EXPECT_LE(states.size(), 2u) << testing::PrintToString(states);
    EXPECT_EQ(Body(cell).LocalScale().x, 0.0f);
    EXPECT_EQ(Body(cell).AnchoredPosition().x, 0.0f) << "the leave resets what the shake moved";
    EXPECT_FALSE(Drawn(Body(cell)));
  }
}

TEST_F(InGameWidgetsTest, TheFaceRoutineHoldsTheFirstFaceTwoIntervalsThenCyclesAndFreezesWhenStopped) {
  Main::CtrlBigOjisan& big = main->CtrlBigOjisan();
  engine::Image* image = main->Owner().Find("BigOjisan/Face")->GetComponent<engine::Image>();
  const std::vector<std::shared_ptr<engine::Sprite>> faces{Face(1, 1), Face(1, 2), Face(1, 3)};
  big.Init(faces, 0.2f);
  EXPECT_EQ(image->GetSprite(), faces[0]) << "shown at once";

  // The face index at each change, with the time it came (in frames of 1/60 s).
  std::vector<std::pair<int, int>> changes;
  engine::RoutineRef routine = main->StartRoutine(big.ChangeFace());
  auto index = [&] {
    for (int i = 0; i < 3; ++i) {
      if (image->GetSprite() == faces[i]) return i;
    }
    return -1;
  };
  int last = index();
  // An interval of 0.2 s is 12 frames. The first face lasts two intervals, to frame 24, and each
  // later one lasts 12, so the changes fall on 24, 36, 48, 60 and 72, wrapping from face 2 to face
  // 0 at 48.
  for (int frame = 1; frame <= 72; ++frame) {
    e.Step();
    // The assignment inside the call records the new index and updates last together, so each
    // change is noted once.
    if (index() != last) changes.emplace_back(frame, last = index());
  }
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{24, 1}, {36, 2}, {48, 0}, {60, 1}, {72, 2}}));

  routine.Stop();
  e.Step(60);
  EXPECT_EQ(index(), 2) << "stopped, the face stays where it is";

  // The image was left on face 2, so seeing face 1 also proves that Init shows a new list's first
  // face. The earlier routine was stopped first, as two running together would both set this
  // image.
  big.Init({faces[1]}, 0.0f);
  routine = main->StartRoutine(big.ChangeFace());
  e.Step(10);
  EXPECT_EQ(image->GetSprite(), faces[1]) << "a single face never changes";
  routine.Stop();

  // An empty list has no first face to show and no next one to cycle to, so the picture from the
  // previous Init must survive.
  big.Init({}, 0.0f);
  routine = main->StartRoutine(big.ChangeFace());
  e.Step(10);
  EXPECT_EQ(image->GetSprite(), faces[1]) << "no faces: the picture stays and nothing breaks";
  routine.Stop();

  // Even with no time to wait, the first step still shows face 0; the move to the next face begins
  // with the second step, and the fourth wraps round.
  big.Init(faces, 0.0f);
  routine = main->StartRoutine(big.ChangeFace());
  std::vector<int> perFrame;
  for (int i = 0; i < 4; ++i) {
    e.Step();
    perFrame.push_back(index());
  }
  EXPECT_EQ(perFrame, (std::vector<int>{0, 1, 2, 0})) << "at interval 0 the face moves on once per frame";
}

TEST_F(InGameWidgetsTest, AnAnimationEventOfTheLargeCharacterPlaysOneOfItsClipsOnItsOwnSource) {
  testing_support::TempDir dir;
  // The temporary stream closes at the end of this statement, so the file is complete when
  // LoadFile reads it. The clip has no curves, which leaves its two events as all it does.
  std::ofstream(dir.Path() / "Big.json") << R"({"kind": "animator", "states": [{"name": "In", "clip":
      {"length": 0.3, "curves": [], "events": [{"time": 0.1, "name": "soundPlay"}, {"time": 0.2, "name": "other"}]}}]})";
  std::string error;
  auto controller = engine::AnimatorController::LoadFile(dir.Path() / "Big.json", e->Content(), error);
  ASSERT_NE(controller, nullptr) << error;
  engine::Object& big = *main->Owner().Find("BigOjisan");
  // Must come before In() is called, so that the state played is the one with the scripted events
  // and not the prefab's own.
  big.GetComponent<engine::Animator>()->SetController(controller);
  auto* source = big.GetComponent<engine::AudioSource>();
  e.Step();
  main->CtrlBigOjisan().In();
  // Three frames are 0.05 s, before the event at 0.1 s. The six that follow make 0.15 s, past
  // soundPlay but short of the event at 0.2 s, so only soundPlay can have started the source.
  e.Step(3);
  EXPECT_FALSE(source->IsPlaying());
  e.Step(6);
  EXPECT_TRUE(source->IsPlaying()) << "the event played the layout's clip";
}

}  // namespace
}  // namespace in_game_widgets_test
