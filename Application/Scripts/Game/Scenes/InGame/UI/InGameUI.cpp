/*
 * Registers the result panel's reference under the field name through which the layout wires it.
 */
#include "Application/Scripts/Game/Scenes/InGame/UI/InGameUI.h"

#include "Platform/Engine/Fields/FieldTraits.h"

namespace Scripts::Game::Scenes::InGame::UI {

void InGameUI::Fields(engine::FieldTable& t) { t.Field("ctrlButton", &InGameUI::ctrlButton); }

}  // namespace Scripts::Game::Scenes::InGame::UI
