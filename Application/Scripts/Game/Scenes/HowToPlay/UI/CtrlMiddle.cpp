#include "Application/Scripts/Game/Scenes/HowToPlay/UI/CtrlMiddle.h"

#include "Application/Scripts/System/UI/TextFit.h"

namespace Scripts::Game::Scenes::HowToPlay {

void CtrlMiddle::UpdateScale(engine::Text& label) { TextFit::Apply(label, scaleMin, scaleMax); }

void CtrlMiddle::setText(const engine::Ref<engine::Text>& label, std::string str) {
  label->SetText(std::move(str));
  UpdateScale(*label);
}

}  // namespace Scripts::Game::Scenes::HowToPlay
