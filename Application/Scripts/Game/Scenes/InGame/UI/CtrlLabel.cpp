/*
 * Registers the label's text reference under the field name through which the layout wires it.
 */
#include "Application/Scripts/Game/Scenes/InGame/UI/CtrlLabel.h"

#include "Platform/Engine/Fields/FieldTraits.h"

namespace Scripts::Game::Scenes::InGame::UI {

void CtrlLabel::Fields(engine::FieldTable& t) { t.Field("label", &CtrlLabel::label); }

}  // namespace Scripts::Game::Scenes::InGame::UI
