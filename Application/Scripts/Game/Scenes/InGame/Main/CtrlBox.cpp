/*
 * Registers the box's two references, cells and cover, under the field names through which the
 * layout wires them.
 */
#include "Application/Scripts/Game/Scenes/InGame/Main/CtrlBox.h"

#include "Platform/Engine/Fields/FieldTraits.h"

namespace Scripts::Game::Scenes::InGame::Main {

void CtrlBox::Fields(engine::FieldTable& t) { t.Field("ctrlNodes", &CtrlBox::ctrlNodes).Field("buttonCover", &CtrlBox::buttonCover); }

}  // namespace Scripts::Game::Scenes::InGame::Main
