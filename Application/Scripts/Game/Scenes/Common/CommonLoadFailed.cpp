/*
 * Turns a tap on the overlay's image into a one-shot action: SetUp hides the overlay and wires the
 * click, then a caller sets OnTouch and calls Play.
 */
#include "Application/Scripts/Game/Scenes/Common/CommonLoadFailed.h"

#include "Platform/Engine/Fields/FieldTraits.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/UI/EventTrigger.h"

void CommonLoadFailed::SetUp() {
  Owner().SetActive(false);
  engine::Image* img = m_img.Get();
  if (!img) return;
  auto* trigger = img->Owner().GetComponent<engine::EventTrigger>();
  if (!trigger) trigger = img->Owner().AddComponent<engine::EventTrigger>();
  engine::Ref<CommonLoadFailed> self = this;
  trigger->AddListener(engine::PointerEventType::Click, [self](const engine::PointerEventData&) {
    CommonLoadFailed* overlay = self.Get();
    if (!overlay) return;
    // Moved out first so that the action runs once. The handle is read again afterwards because
    // the action may destroy the overlay.
    if (auto touch = std::move(overlay->OnTouch)) touch();
    overlay = self.Get();
    if (!overlay) return;
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    overlay->OnTouch = nullptr;
    overlay->Owner().SetActive(false);
  });
}

void CommonLoadFailed::Play() { Owner().SetActive(true); }

void CommonLoadFailed::Fields(engine::FieldTable& t) { t.Field("m_img", &CommonLoadFailed::m_img); }
