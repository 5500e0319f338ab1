/*
 * Fills one section of the list: the caption is set and then refitted to its box, and nodes are
 * handed to the container.
 */
#include "Application/Scripts/Game/Scenes/Setting/UI/CtrlReleasee.h"

#include "Application/Scripts/System/Extension/ObjectTreeExtensions.h"
#include "Application/Scripts/System/UI/TextFit.h"
#include "Platform/Engine/Fields/FieldTraits.h"

namespace Scripts::Game::Scenes::Setting {

void CtrlReleasee::SetLabel(std::string text_) {
  label->SetText(std::move(text_));
  UpdateScale(*label);
}

// The node goes under ctrlNodes, not under the section's own object, so the caption stays apart
// from the nodes.
void CtrlReleasee::SetNode(engine::Object* node_) { ObjectTreeExtensions::SetChild(ctrlNodes.Get(), node_); }

void CtrlReleasee::UpdateScale(engine::Text& label_) { TextFit::Apply(label_, scaleMin, scaleMax); }

void CtrlReleasee::Fields(engine::FieldTable& t) { t.Field("label", &CtrlReleasee::label).Field("ctrlNodes", &CtrlReleasee::ctrlNodes); }

}  // namespace Scripts::Game::Scenes::Setting
