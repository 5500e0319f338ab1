/*
 * Ties the layout's root to its scrolling panel, which HowToPlayManager reaches through this
 * component.
 */
#include "Application/Scripts/Game/Scenes/HowToPlay/UI/HowToPlayUI.h"

#include "Platform/Engine/Fields/FieldTraits.h"

namespace Scripts::Game::Scenes::HowToPlay {

void HowToPlayUI::Fields(engine::FieldTable& t) { t.Field("ctrlMiddle", &HowToPlayUI::ctrlMiddle); }

}  // namespace Scripts::Game::Scenes::HowToPlay
