/*
 * Binds the developer toggle's button to the field table under its member name.
 */
#include "Application/Scripts/Game/Scenes/Title/UI/CtrlDebug.h"

#include "Platform/Engine/Fields/FieldTraits.h"

namespace Scripts::Game::Scenes::Title {

void CtrlDebug::Fields(engine::FieldTable& t) { t.Field("buttonDebug", &CtrlDebug::buttonDebug); }

}  // namespace Scripts::Game::Scenes::Title
