/*
 * Drives a slider in two ways. The fixture tests send pointer input through a headless test engine
 * to a slider on a canvas, then read back the value, the listener calls and what a neighbouring
 * component saw. The last test sets values in code and reads the anchors the slider writes to its
 * fill and handle. Input takes effect in Step, so the fixture tests queue pointer events first,
 * step, and only then check.
 */
#include "Platform/Engine/UI/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "Tests/Platform/Engine/UI/UiTestScene.h"
#include "Tests/Support/TestEngine.h"

namespace {

using engine::Object;
using engine::PointerEventData;
using engine::PointerEventType;
using engine::Slider;

// What a game component beside a slider sees of the end of a drag.
class EndDragProbe : public engine::Component, public engine::PointerHandler {
  ENGINE_COMPONENT(EndDragProbe)
 public:
  bool HandlesPointer(PointerEventType type) const override { return type == PointerEventType::EndDrag; }
  // Reads the slider at the moment of the call, so the recorded number shows whether the slider
  // had already taken the final position.
  void OnEndDrag(PointerEventData&) override { values.push_back(Owner().GetComponent<Slider>()->Value()); }
  std::vector<float> values;
};

// A slider 200 wide at the screen's centre (x 220 to 420) with a stretched fill.
class SliderTest : public ::testing::Test {
 protected:
  SliderTest() {
    ui_test::MakeEventSystem(*e);
    Object* canvas = ui_test::MakeCanvas(*e);
    Object* o = ui_test::MakeBox(*e, canvas, "Slider", {0, 0}, {200, 40});
    // Zero size delta: the anchors the slider moves decide the fill's whole extent.
    fill = ui_test::MakeBox(*e, o, "Fill", {0, 0}, {0, 0});
    slider = o->AddComponent<Slider>();
    slider->SetFillRect(fill);
    probe = o->AddComponent<EndDragProbe>();
    e.Step();
  }

  testing_support::TestEngine e;
  Object* fill;
  Slider* slider;
  EndDragProbe* probe;
};

TEST_F(SliderTest, PressAndDragSetTheValueAndTheEndOfTheDragReachesItsNeighbour) {
  std::vector<float> changes;
  slider->OnValueChanged().AddListener([&](float v) { changes.push_back(v); });
  // 270 lies 50 into the 200 wide slider that starts at 220, hence 0.25; 370 gives 150 / 200 =
  // 0.75.
  e.Headless().Press({270, 568});
  e.Step();
  EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
  e.Headless().Move({370, 568});
  e.Step();
  EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
  // The pointer ends far beyond the right edge at 420, so the value stops at 1. Move and release
  // share one step, and the release at the same point must not add a fourth change.
  e.Headless().Move({900, 568});
  e.Headless().Release({900, 568});
  e.Step();
  EXPECT_EQ(changes, (std::vector<float>{0.25f, 0.75f, 1.0f}));
  EXPECT_EQ(probe->values, std::vector<float>{1.0f});
}

TEST_F(SliderTest, WholeNumbersRoundAndNonInteractableIgnoresThePointer) {
  slider->SetRange(0, 10);
  slider->SetWholeNumbers(true);
  // (304 - 220) / 200 = 0.42, which is 4.2 on the range 0 to 10 and rounds to 4. The normalized
  // value follows the rounded one, so it is 0.4 and not 0.42.
  e.Headless().Tap({304, 568});  // 4.2 of 10
  e.Step();
  EXPECT_FLOAT_EQ(slider->Value(), 4);
  EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.4f);

  slider->SetInteractable(false);
  // An accepted tap here would give 180 / 200 of 10, which is 9, so a value still at 4 shows that
  // it was ignored.
  e.Headless().Tap({400, 568});
  e.Step();
  EXPECT_FLOAT_EQ(slider->Value(), 4);
}

TEST(Slider, TheFillAndHandleFollowTheValueInEachDirection) {
  testing_support::TestEngine e;
  Object* o = e->CreateObject("Slider");
  Object* fill = e->CreateObject("Fill", o);
  Object* handle = e->CreateObject("Handle", o);
  auto* slider = o->AddComponent<Slider>();
  slider->SetFillRect(fill);
  slider->SetHandleRect(handle);
  int notified = 0;
  slider->OnValueChanged().AddListener([&](float) { ++notified; });

  slider->SetValue(0.3f);
  EXPECT_EQ(fill->Rect().anchorMin, (engine::Vec2{0, 0}));
  EXPECT_EQ(fill->Rect().anchorMax, (engine::Vec2{0.3f, 1}));
  EXPECT_EQ(handle->Rect().anchorMin, (engine::Vec2{0.3f, 0}));
  EXPECT_EQ(handle->Rect().anchorMax, (engine::Vec2{0.3f, 1}));

  // The fill now hangs from the top edge, so its lower anchor is 1 - 0.3 = 0.7.
  slider->SetDirection(Slider::Direction::TopToBottom);
  EXPECT_FLOAT_EQ(fill->Rect().anchorMin.y, 0.7f);
  EXPECT_EQ(fill->Rect().anchorMax, (engine::Vec2{1, 1}));

  // 2 is clamped to the range's end at 1. The count stays at the one call from SetValue, so
  // neither this nor the change of direction notifies.
  slider->SetValueWithoutNotify(2);
  EXPECT_FLOAT_EQ(slider->Value(), 1);
  EXPECT_EQ(notified, 1);
}

}  // namespace
