#include "Application/Scripts/Game/System/Component/ButtonExt.h"

#include "Application/Scripts/System/UI/TextFit.h"
#include "Platform/Engine/Objects/FieldTraits.h"

void ButtonExt::UpdateScale() { TextFit::Apply(*text, scaleMin, scaleMax); }

void ButtonExt::Fields(engine::RecordTable<ButtonExt>& t) {
  t.Field("button", &ButtonExt::button).Field("buttonImage", &ButtonExt::buttonImage).Field("text", &ButtonExt::text);
}
