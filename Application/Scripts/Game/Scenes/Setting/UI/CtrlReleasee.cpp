#include "Application/Scripts/Game/Scenes/Setting/UI/CtrlReleasee.h"

#include "Application/Scripts/System/Extension/ObjectTreeExtensions.h"
#include "Application/Scripts/System/UI/TextFit.h"

namespace Scripts::Game::Scenes::Setting {

void CtrlReleasee::SetLabel(std::string text_) {
  label->SetText(std::move(text_));
  UpdateScale(*label);
}

void CtrlReleasee::SetNode(engine::Object* node_) { ObjectTreeExtensions::SetChild(ctrlNodes.Get(), node_); }

void CtrlReleasee::UpdateScale(engine::Text& label_) { TextFit::Apply(label_, scaleMin, scaleMax); }

}  // namespace Scripts::Game::Scenes::Setting
