/*
 * Registers the play layout's two references, box and large character, under the field names
 * through which the layout wires them.
 */
#include "Application/Scripts/Game/Scenes/InGame/Main/InGameMain.h"

#include "Platform/Engine/Fields/FieldTraits.h"

namespace Scripts::Game::Scenes::InGame::Main {

void InGameMain::Fields(engine::FieldTable& t) {
  t.Field("ctrlBox", &InGameMain::ctrlBox).Field("ctrlBigOjisan", &InGameMain::ctrlBigOjisan);
}

}  // namespace Scripts::Game::Scenes::InGame::Main
