#include "Application/Scripts/Game/Scenes/Common/CtrlHeader.h"

#include "Application/Scripts/System/UI/TextFit.h"
#include "Platform/Engine/Fields/FieldTraits.h"
#include "Platform/Engine/Objects/Object.h"

void CtrlHeader::SetActive(bool flag_) { Owner().SetActive(flag_); }

void CtrlHeader::SetHeaderLabel(const std::string& text_) {
  if (engine::Text* label = headerLabel.Get()) label->SetText(text_);
}

void CtrlHeader::UpdateScale() {
  engine::Text* label = headerLabel.Get();
  if (!label) return;
  // The set width: for a stretched label, how much it differs from its anchors' span.
  const float s = TextFit::Scale(label->Owner().Rect().sizeDelta.x, label->PreferredWidth(), scaleMin, scaleMax);
  label->Owner().SetLocalScale({s, s, s});
}

void CtrlHeader::Fields(engine::FieldTable& t) {
  t.Field("buttonBack", &CtrlHeader::buttonBack).Field("headerLabel", &CtrlHeader::headerLabel);
}
