/*
 * Checks how pointer input turns into clicks and drags: which object is hit, and when a press and
 * a release make a click. The Headless calls queue input that the next Step handles, while Tap
 * with an object path runs a frame of its own. Listeners write to the engine's timeline, which
 * Clicks returns and empties. Each entry begins with the number of its frame, so "2 click A"
 * checks the time as well as the target.
 */
#include "Platform/Engine/UI/EventSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/LogCapture.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/EventTrigger.h"
#include "Platform/Engine/UI/GraphicRaycaster.h"
#include "Platform/Engine/UI/RectMask.h"
#include "Tests/Platform/Engine/UI/UiTestScene.h"
#include "Tests/Support/TestEngine.h"

namespace {

using engine::Button;
using engine::EventTrigger;
using engine::Object;
using engine::PointerEventData;
using engine::PointerEventType;
using engine::Vec2;

// Two overlapping buttons on a canvas at the reference size: A from x 220 to 420, B (the later
// sibling, so on top) from 320 to 520, both from y 518 to 618. Clicks go to the timeline.
class PointerTest : public ::testing::Test {
 protected:
  PointerTest() {
    eventSystem = ui_test::MakeEventSystem(*e);
    canvas = ui_test::MakeCanvas(*e);
    // Positions count from the canvas centre, (320, 568): A spans 320 plus and minus 100, B 420
    // plus and minus 100.
    a = AddButton("A", {0, 0});
    b = AddButton("B", {100, 0});
  }

  Object* AddButton(const std::string& name, Vec2 position) {
    Object* o = ui_test::MakeBox(*e, canvas, name, position, {200, 100});
    // The name is captured by value, since the listener outlives this call's parameter.
    o->AddComponent<Button>()->AddListener([this, name] { e.Events().Add("click " + name); });
    return o;
  }

  std::vector<std::string> Clicks() {
    // A copy, so clearing the timeline leaves it intact. Frame numbers are not reset and run on
    // through the test.
    auto events = e.Events().Events();
    e.Events().Clear();
    return events;
  }

  testing_support::TestEngine e;
  Object* eventSystem;
  Object* canvas;
  Object* a;
  Object* b;
};

using Events = std::vector<std::string>;

TEST_F(PointerTest, OverlappingSiblingsTheLaterIsHitWhereTheyOverlap) {
  e.Headless().Tap({250, 568});  // A alone
  e.Headless().Tap({370, 568});  // both: B is on top
  e.Headless().Tap({470, 568});  // B alone
  e.Headless().Tap({600, 568});  // nothing
  e.Step();
  EXPECT_EQ(Clicks(), (Events{"1 click A", "1 click B", "1 click B"}));
}

TEST_F(PointerTest, HiddenAndZeroScaleObjectsAreNotHit) {
  // B stays active and last in order, but without any size the tap in the overlap falls through to
  // A.
  b->SetLocalScale({0, 0, 0});
  e.Headless().Tap({370, 568});
  e.Step();
  EXPECT_EQ(Clicks(), (Events{"1 click A"}));

  b->SetLocalScale({1, 1, 1});
  b->SetActive(false);
  // This point is on B alone and hits nothing now, so the two taps give a single click.
  e.Headless().Tap({470, 568});
  e.Headless().Tap({370, 568});
  e.Step();
  EXPECT_EQ(Clicks(), (Events{"2 click A"}));
}

TEST_F(PointerTest, ZeroScaleParentHidesItsChildrenFromHits) {
  Object* child = AddButton("Child", {0, 200});
  child->SetParent(a);
  // Zero on the x axis is enough: the child is active and its own scale is untouched, yet it has
  // no width left. The tap goes to its centre, 200 above A's.
  a->SetLocalScale({0, 1, 1});
  e.Headless().Tap({320, 768});
  e.Step();
  EXPECT_EQ(Clicks(), Events{});
}

TEST_F(PointerTest, InactiveDispatchObjectLetsNoInputThroughNowOrLater) {
  eventSystem->SetActive(false);
  e.Headless().Tap({250, 568});
  e.Headless().Press({470, 568});
  e.Step();
  eventSystem->SetActive(true);
  // Input that came while the dispatch was off is dropped, not saved up, so this release finds no
  // press to complete. Three frames have passed by the end of the next Step, which puts the later
  // click in frame 4.
  e.Headless().Release({470, 568});  // its press came while the dispatch was off
  e.Step(2);
  EXPECT_EQ(Clicks(), Events{});

  e.Tap("Canvas/B");
  EXPECT_EQ(Clicks(), (Events{"4 click B"}));
}

TEST_F(PointerTest, SwitchingTheDispatchOffMidPressDropsTheClick) {
  e.Headless().Press({250, 568});
  e.Step();
  // Here the press was accepted first. One frame with the dispatch off is enough to forget it,
  // though the release lands on the same button.
  eventSystem->SetActive(false);
  e.Step();
  eventSystem->SetActive(true);
  e.Headless().Release({250, 568});
  e.Step();
  EXPECT_EQ(Clicks(), Events{});
}

TEST_F(PointerTest, ClickNeedsPressAndReleaseOnTheSameTarget) {
  e.Headless().Press({250, 568});
  e.Step();
  e.Headless().Release({470, 568});  // released on B: neither clicks
  e.Step();
  EXPECT_EQ(Clicks(), Events{});

  // Pressed on A, wandering out and back within the drag threshold: a click on A.
  e.Headless().Press({250, 568});
  e.Step();
  e.Headless().Move({255, 570});
  e.Step();
  e.Headless().Release({252, 569});
  e.Step();
  EXPECT_EQ(Clicks(), (Events{"5 click A"}));
}

TEST_F(PointerTest, ADisabledButtonPassesTheClickUpANonInteractableOneKeepsIt) {
  auto* parentTrigger = canvas->AddComponent<EventTrigger>();
  parentTrigger->AddListener(PointerEventType::Click, [this](const PointerEventData&) { e.Events().Add("click Canvas"); });

  b->GetComponent<Button>()->SetEnabled(false);
  e.Headless().Tap({470, 568});
  e.Step();
  EXPECT_EQ(Clicks(), (Events{"1 click Canvas"}));

  b->GetComponent<Button>()->SetEnabled(true);
  // The button is still enabled, so it remains the click's target: it runs no listener, and the
  // canvas trigger hears nothing either.
  b->GetComponent<Button>()->SetInteractable(false);
  e.Headless().Tap({470, 568});
  e.Step();
  EXPECT_EQ(Clicks(), Events{});
}

TEST_F(PointerTest, ListenersCanBeRemovedAndAThrowingOneIsLoggedWithThePath) {
  auto* button = b->GetComponent<Button>();
  button->RemoveAllListeners();
  // Added ahead of the second listener, so that "second" in the timeline proves an exception does
  // not stop the listeners after it.
  button->AddListener([] { throw std::runtime_error("boom"); });
  const auto kept = button->AddListener([this] { e.Events().Add("second"); });
  engine::LogCapture log;
  e.Tap("Canvas/B");
  EXPECT_EQ(Clicks(), (Events{"1 second"}));
  EXPECT_EQ(log.Count("Exception in onClick of Canvas/B (Button): boom"), 1);

  EXPECT_TRUE(button->RemoveListener(kept));
  // A listener's handle works once; the listener still counted below is the throwing one.
  EXPECT_FALSE(button->RemoveListener(kept));
  EXPECT_EQ(button->ListenerCount(), 1u);
}

TEST_F(PointerTest, SingleTouchFollowsOnlyTheFirstPointer) {
  e->GetDevice().SetMultiTouchEnabled(false);
  e.Headless().Press({250, 568}, 0);
  // Pointer 1 taps B while pointer 0 is still down on A, so with multi-touch off the whole tap is
  // ignored.
  e.Headless().Tap({470, 568}, 1);
  e.Headless().Release({250, 568}, 0);
  e.Step();
  EXPECT_EQ(Clicks(), (Events{"1 click A"}));

  e->GetDevice().SetMultiTouchEnabled(true);
  e.Headless().Press({250, 568}, 0);
  e.Headless().Tap({470, 568}, 1);
  e.Headless().Release({250, 568}, 0);
  e.Step();
  // B comes first because pointer 1 is released before pointer 0. Each pointer keeps its own
  // press.
  EXPECT_EQ(Clicks(), (Events{"2 click B", "2 click A"}));
}

TEST_F(PointerTest, ARectMaskClipsHitsToItsRect) {
  Object* mask = ui_test::MakeBox(*e, canvas, "Mask", {0, -300}, {100, 100}, false);
  mask->AddComponent<engine::RectMask>();
  Object* inside = AddButton("Inside", {0, 0});
  // The button keeps its anchored position under the new parent, so it is centred on the mask at
  // (320, 268). It spans x 220 to 420, the mask only 270 to 370: 400 is cut off, 330 is not.
  inside->SetParent(mask);
  e.Headless().Tap({400, 268});  // on the button, outside the mask
  e.Headless().Tap({330, 268});  // on both
  e.Step();
  EXPECT_EQ(Clicks(), (Events{"1 click Inside"}));
}

TEST_F(PointerTest, TheHigherSortOrderCanvasIsHitFirst) {
  Object* overlay = ui_test::MakeCanvas(*e, "Overlay");
  // Covers the whole screen and has no listener. A box that handles nothing still stops the tap
  // from reaching the canvas below.
  ui_test::MakeBox(*e, overlay, "Blocker", {0, 0}, {640, 1136});
  e.Headless().Tap({250, 568});
  e.Step();
  EXPECT_EQ(Clicks(), Events{});  // the later canvas blocks

  overlay->GetComponent<engine::Canvas>()->SetSortingOrder(-1);
  e.Headless().Tap({250, 568});
  e.Step();
  EXPECT_EQ(Clicks(), (Events{"2 click A"}));
}

TEST_F(PointerTest, ACanvasWithItsRaycasterOffLetsTapsThroughToTheCanvasBelow) {
  Object* overlay = ui_test::MakeCanvas(*e, "Overlay");
  overlay->GetComponent<engine::Canvas>()->SetSortingOrder(10);
  auto* raycaster = overlay->AddComponent<engine::GraphicRaycaster>();
  Object* nested = e->CreateObject("Nested", overlay);
  // Stretched over the whole overlay, so C's position counts from the screen's centre. C spans x
  // 120 to 320 and shares 220 to 320 with A, where the taps at 250 land.
  nested->Rect().anchorMin = {0, 0};
  nested->Rect().anchorMax = {1, 1};
  nested->AddComponent<engine::Canvas>();
  Object* c = ui_test::MakeBox(*e, nested, "C", {-100, 0}, {200, 100});
  c->AddComponent<Button>()->AddListener([this] { e.Events().Add("click C"); });
  e.Headless().Tap({250, 568});
  e.Step();
  EXPECT_EQ(Clicks(), (Events{"1 click C"}));

  raycaster->SetEnabled(false);
  e.Headless().Tap({250, 568});  // C over A
  e.Headless().Tap({470, 568});  // B, never under the overlay's buttons
  e.Step();
  EXPECT_EQ(Clicks(), (Events{"2 click A", "2 click B"})) << "the overlay, its nested canvas too, takes no tap";
  // Asks for the hit directly, without a tap, and has to agree with where the click went.
  EXPECT_EQ(e->UI().HitTest({250, 568}), a);

  raycaster->SetEnabled(true);
  e.Headless().Tap({250, 568});
  e.Step();
  EXPECT_EQ(Clicks(), (Events{"3 click C"}));
}

// Every event of a trigger, as it arrives.
class DragTest : public PointerTest {
 protected:
  DragTest() {
    trigger = a->AddComponent<EventTrigger>();
    for (auto [type, name] : {std::pair{PointerEventType::Down, "down"}, std::pair{PointerEventType::Up, "up"},
                              std::pair{PointerEventType::Click, "click"}, std::pair{PointerEventType::BeginDrag, "begin"},
                              std::pair{PointerEventType::Drag, "drag"}, std::pair{PointerEventType::EndDrag, "end"}}) {
      // A copy for the listener to own, as it runs long after the loop has ended.
      std::string label = name;
      trigger->AddListener(type, [this, label](const PointerEventData& d) {
        e.Events().Add(label + " " + std::to_string(static_cast<int>(d.delta.x)) + "," +
                       std::to_string(static_cast<int>(d.delta.y)));
      });
    }
    // Leaves the trigger as A's only source of entries; otherwise the button would add its own
    // "click A".
    a->GetComponent<Button>()->SetEnabled(false);
  }
  EventTrigger* trigger;
};

TEST_F(DragTest, DragEventsCarryThePointersDelta) {
  e.Headless().Press({250, 568});
  e.Step();
  e.Headless().Move({255, 568});  // within the threshold: no drag yet
  e.Step();
  e.Headless().Move({270, 578});
  e.Step();
  e.Headless().Move({240, 573});
  e.Headless().Release({240, 573});
  e.Step();
  // Deltas count from the previous frame's position, not from the press: frame 3 moves from (255,
  // 568) to (270, 578), which is 15,10. In frame 4 the release events carry the same -30,-5 as the
  // drag. The click still comes, since the object dragged is also the one pressed.
  EXPECT_EQ(Clicks(), (Events{"1 down 0,0", "3 begin 15,10", "3 drag 15,10", "4 drag -30,-5", "4 up -30,-5",
                              "4 click -30,-5", "4 end -30,-5"}));
}

TEST_F(DragTest, ADragOnAnotherObjectCancelsThePressedButtonsClick) {
  // The button on top of a drag area: dragging from it goes to the area, and no click.
  Object* area = ui_test::MakeBox(*e, canvas, "Area", {0, -300}, {400, 200});
  auto* drags = area->AddComponent<EventTrigger>();
  drags->AddListener(PointerEventType::BeginDrag, [this](const PointerEventData&) { e.Events().Add("area begin"); });
  drags->AddListener(PointerEventType::Drag, [this](const PointerEventData&) { e.Events().Add("area drag"); });
  Object* button = AddButton("OnArea", {0, 0});
  button->SetParent(area);
  e.Headless().Press({320, 268});
  // 32 units up is past the drag threshold but still on the button, whose top is at 318. So the
  // missing click is due to the drag, not to a release elsewhere.
  e.Headless().Move({320, 300});
  e.Headless().Release({320, 300});
  e.Step();
  EXPECT_EQ(Clicks(), (Events{"1 area begin", "1 area drag"}));
}

TEST_F(DragTest, HidingTheDispatchInAHandlerStopsTheRestOfTheFramesInput) {
  // Runs in the middle of the frame's input: the up and click of the same tap are dropped, as is
  // the whole second tap on B.
  trigger->AddListener(PointerEventType::Down, [this](const PointerEventData&) { eventSystem->SetActive(false); });
  e.Headless().Tap({250, 568});
  e.Headless().Tap({470, 568});
  e.Step();
  EXPECT_EQ(Clicks(), (Events{"1 down 0,0"}));
}

}  // namespace
