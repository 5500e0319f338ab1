/*
 * Fills the explanation labels of the panel and refits each one whenever its text changes.
 */
#include "Application/Scripts/Game/Scenes/HowToPlay/UI/CtrlMiddle.h"

#include "Application/Scripts/System/UI/TextFit.h"
#include "Platform/Engine/Fields/FieldTraits.h"

namespace Scripts::Game::Scenes::HowToPlay {

void CtrlMiddle::UpdateScale(engine::Text& label) { TextFit::Apply(label, scaleMin, scaleMax); }

// The text goes in before the fit, because the scale depends on the width of the new text.
void CtrlMiddle::setText(const engine::Ref<engine::Text>& label, std::string str) {
  label->SetText(std::move(str));
  UpdateScale(*label);
}

// The scale limits are left out, so they keep the defaults from the class.
void CtrlMiddle::Fields(engine::FieldTable& t) {
  t.Field("scroller", &CtrlMiddle::scroller)
      .Field("label1", &CtrlMiddle::label1)
      .Field("label2", &CtrlMiddle::label2)
      .Field("label3", &CtrlMiddle::label3)
      .Field("label4", &CtrlMiddle::label4);
}

}  // namespace Scripts::Game::Scenes::HowToPlay
