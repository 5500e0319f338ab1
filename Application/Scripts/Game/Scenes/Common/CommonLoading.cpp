/*
 * Shows and hides a loading overlay by switching its object on and off together with its looping
 * animation.
 */
#include "Application/Scripts/Game/Scenes/Common/CommonLoading.h"

#include "Application/Scripts/System/Utility/AnimatorHelper.h"
#include "Platform/Engine/Fields/FieldTraits.h"
#include "Platform/Engine/Objects/Object.h"

void CommonLoading::SetUp() { Owner().SetActive(false); }

void CommonLoading::SetImage(std::shared_ptr<engine::Sprite> sprite_) {
  for (auto& image : images) {
    if (engine::Image* i = image.Get()) i->SetSprite(sprite_);
  }
}

void CommonLoading::Play() {
  // The object is activated before its animation is started.
  Owner().SetActive(true);
  if (AnimatorHelper* driver = AnimatorHelper::Get(m_anim.Get())) driver->PlayLoop("Normal", false);
}

void CommonLoading::Stop() {
  // Stopping a hidden overlay does nothing, so Stop needs no matching Play.
  if (!Owner().ActiveSelf()) return;
  if (AnimatorHelper* driver = AnimatorHelper::Get(m_anim.Get())) driver->Stop();
  Owner().SetActive(false);
}

bool CommonLoading::IsShown() const { return Owner().ActiveSelf(); }

void CommonLoading::Fields(engine::FieldTable& t) { t.Field("m_anim", &CommonLoading::m_anim).Field("images", &CommonLoading::images); }
