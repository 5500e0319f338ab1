#include "Application/Scripts/Game/System/Component/ButtonExt.h"

#include "Application/Scripts/System/UI/TextFit.h"

void ButtonExt::UpdateScale() { TextFit::Apply(*text, scaleMin, scaleMax); }
