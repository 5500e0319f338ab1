/*
 * Ties the back button to the layout entry "buttonBack", the one field this component has.
 */
#include "Application/Scripts/Game/Scenes/Setting/UI/CtrlTop.h"

#include "Platform/Engine/Fields/FieldTraits.h"

namespace Scripts::Game::Scenes::Setting {

void CtrlTop::Fields(engine::FieldTable& t) { t.Field("buttonBack", &CtrlTop::buttonBack); }

}  // namespace Scripts::Game::Scenes::Setting
