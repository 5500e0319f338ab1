/*
 * Applies to one list entry what the screen decides: texts, picture, marker and mask. Each text
 * setter refits its label afterwards, and nothing here checks the lock state, so the caller must
 * keep label, mask and marker in step.
 */
#include "Application/Scripts/Game/Scenes/Setting/UI/NodeOjisan.h"

#include "Application/Scripts/System/UI/TextFit.h"
#include "Platform/Engine/Fields/FieldTraits.h"

namespace Scripts::Game::Scenes::Setting {

void NodeOjisan::SetLabelOjisan(std::string text_) {
  labelOjisan->SetText(std::move(text_));
  UpdateScale(*labelOjisan);
}

void NodeOjisan::SetLavelOpen(std::string text_) {
  labelOpen->SetText(std::move(text_));
  UpdateScale(*labelOpen);
}

// Switches the label's whole object and leaves its text alone.
void NodeOjisan::SetActiveLabelOpen(bool flag_) { labelOpen->Owner().SetActive(flag_); }

void NodeOjisan::UpdateScale(engine::Text& label_) { TextFit::Apply(label_, scaleMin, scaleMax); }

void NodeOjisan::IsSelected(bool flag_) { selectedOjisan->SetActive(flag_); }

void NodeOjisan::SetOjisan(std::shared_ptr<engine::Sprite> sprite_) { buttonOjisan.SetImage(std::move(sprite_)); }

void NodeOjisan::SetOjisanMask(bool flag_) {
  // Opaque black leaves only the outline of the face; white gives the picture its own colours
  // back.
  buttonOjisan.ChangeColorButtonImage(flag_ ? engine::Color{0, 0, 0, 1} : engine::Color{1, 1, 1, 1});
}

void NodeOjisan::Wrapping(bool) {}

void NodeOjisan::Fields(engine::FieldTable& t) {
  t.Field("selectedOjisan", &NodeOjisan::selectedOjisan)
      .Field("labelOjisan", &NodeOjisan::labelOjisan)
      .Field("buttonOjisan", &NodeOjisan::buttonOjisan)
      .Field("labelOpen", &NodeOjisan::labelOpen);
}

}  // namespace Scripts::Game::Scenes::Setting
