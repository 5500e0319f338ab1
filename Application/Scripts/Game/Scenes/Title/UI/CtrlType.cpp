/*
 * Runs the cast-type row as a single choice and hands each button its character images. Init
 * settles the starting index, fills the images, replaces the listeners and lights one marker;
 * later taps pass through OnTap to ChangeGridEvent, which updates typeNo.
 */
#include "Application/Scripts/Game/Scenes/Title/UI/CtrlType.h"

#include "Application/Scripts/Game/System/App/AppSound/AppSoundManager.h"
#include "Platform/Engine/Fields/FieldTraits.h"
#include "Platform/Engine/Log.h"

namespace Scripts::Game::Scenes::Title {

void CtrlType::Init(int32_t gridNo_, const SpriteList& sprites) {
  typeNo = gridNo_;
  // With two buttons, a stored 5 becomes 0. An empty row keeps the number as given, and Has then
  // stops SetSelected from indexing.
  if (!Has(typeNo) && !buttons.empty()) {
    engine::Log::Warning("cast-type choice " + std::to_string(typeNo) + " is not a button of the row; the fixed cast is selected");
    typeNo = 0;
  }
  engine::Ref<CtrlType> self = this;
  for (int32_t i = 0; i < static_cast<int32_t>(buttons.size()); ++i) {
    ButtonType& type = *buttons[i];
    // A button with no entry in sprites keeps its current images but still gets its listener.
    if (i < static_cast<int32_t>(sprites.size())) type.SetImageOjisan(sprites[i]);
    type.Button().RemoveAllListeners();
    type.Button().AddListener([self, i] {
      if (CtrlType* row = self.Get()) row->OnTap(i);
    });
    SetSelected(i, false);
  }
  SetSelected(typeNo, true);
}

void CtrlType::OnTap(int32_t index) {
  // Without a sound manager the tap is silent, yet the selection still moves.
  if (auto* sound = AppSoundManager::Required()) sound->PlayTapSe(buttons[index]->AudioClip());
  ChangeGridEvent(index);
}

void CtrlType::ChangeGridEvent(int32_t index) {
  SetSelected(typeNo, false);
  typeNo = index;
  SetSelected(typeNo, true);
}

void CtrlType::SetSelected(int32_t index, bool isActive) {
  if (Has(index)) buttons[index]->SetSelected(isActive);
}

void CtrlType::Fields(engine::FieldTable& t) { t.Field("buttons", &CtrlType::buttons); }

}  // namespace Scripts::Game::Scenes::Title
