/*
 * Writes the two texts under the list and refits each label right after its text changes, because
 * the scale depends on the new words. Both labels must be wired through Fields before either
 * setter runs.
 */
#include "Application/Scripts/Game/Scenes/Setting/UI/CtrlBottom.h"

#include "Application/Scripts/System/UI/TextFit.h"
#include "Platform/Engine/Fields/FieldTraits.h"

namespace Scripts::Game::Scenes::Setting {

void CtrlBottom::SetText(std::string text_) {
  textCryCount->SetText(std::move(text_));
  UpdateScale(*textCryCount);
}

void CtrlBottom::SetTextRelease(std::string text_) {
  textRelease->SetText(std::move(text_));
  UpdateScale(*textRelease);
}

void CtrlBottom::UpdateScale(engine::Text& label_) { TextFit::Apply(label_, scaleMin, scaleMax); }

void CtrlBottom::Fields(engine::FieldTable& t) {
  t.Field("textCryCount", &CtrlBottom::textCryCount).Field("textRelease", &CtrlBottom::textRelease);
}

}  // namespace Scripts::Game::Scenes::Setting
