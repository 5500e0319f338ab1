/*
 * Lists the back button under its field name so that a layout can wire it.
 */
#include "Application/Scripts/Game/Scenes/HowToPlay/UI/CtrlTop.h"

#include "Platform/Engine/Fields/FieldTraits.h"

namespace Scripts::Game::Scenes::HowToPlay {

void CtrlTop::Fields(engine::FieldTable& t) { t.Field("buttonBack", &CtrlTop::buttonBack); }

}  // namespace Scripts::Game::Scenes::HowToPlay
