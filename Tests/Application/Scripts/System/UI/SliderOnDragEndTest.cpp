/*
 * Checks that the hook passes on its slider's current value when a drag ends. It handles the end
 * of a drag but not the moves before it, and does nothing while no action is set.
 */
#include "Application/Scripts/System/UI/SliderOnDragEnd.h"

#include <gtest/gtest.h>

#include "Tests/Support/TestEngine.h"

namespace {

TEST(SliderOnDragEndTest, ReportsTheValueWhenADragEnds) {
  testing_support::TestEngine e;
  engine::Object* object = e->CreateObject("Volume");
  auto* slider = object->AddComponent<engine::Slider>();
  auto* hook = object->AddComponent<SliderOnDragEnd>();
  hook->slider = slider;
  EXPECT_TRUE(hook->HandlesPointer(engine::PointerEventType::EndDrag));
  EXPECT_FALSE(hook->HandlesPointer(engine::PointerEventType::Drag));

  engine::PointerEventData data;
  hook->OnEndDrag(data);  // no action yet: nothing happens

  std::vector<float> reported;
  hook->OnDragEnd = [&](float value) { reported.push_back(value); };
  // 0.25 is exact in binary, so plain equality is enough below.
  slider->SetValue(0.25f);
  hook->OnEndDrag(data);
  EXPECT_EQ(reported, std::vector<float>{0.25f});
}

}  // namespace
