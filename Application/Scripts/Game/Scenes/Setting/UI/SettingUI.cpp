/*
 * Binds the list and the bottom texts to the layout names that the throwing accessors depend on.
 */
#include "Application/Scripts/Game/Scenes/Setting/UI/SettingUI.h"

#include "Platform/Engine/Fields/FieldTraits.h"

namespace Scripts::Game::Scenes::Setting {

void SettingUI::Fields(engine::FieldTable& t) {
  t.Field("ctrlMiddle", &SettingUI::ctrlMiddle).Field("ctrlBottom", &SettingUI::ctrlBottom);
}

}  // namespace Scripts::Game::Scenes::Setting
