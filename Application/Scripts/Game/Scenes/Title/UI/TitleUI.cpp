/*
 * Binds the title's panels to the field table by member name; the accessors dereference these
 * Refs, so each panel must be wired before use.
 */
#include "Application/Scripts/Game/Scenes/Title/UI/TitleUI.h"

#include "Platform/Engine/Fields/FieldTraits.h"

namespace Scripts::Game::Scenes::Title {

void TitleUI::Fields(engine::FieldTable& t) {
  t.Field("ctrlBox", &TitleUI::ctrlBox)
      .Field("ctrlButton", &TitleUI::ctrlButton)
      .Field("ctrlType", &TitleUI::ctrlType)
      .Field("ctrlGridSize", &TitleUI::ctrlGridSize)
      .Field("ctrlDebug", &TitleUI::ctrlDebug);
}

}  // namespace Scripts::Game::Scenes::Title
