/*
 * Binds the cover button to the field table under its member name.
 */
#include "Application/Scripts/Game/Scenes/Title/UI/CtrlBox.h"

#include "Platform/Engine/Fields/FieldTraits.h"

namespace Scripts::Game::Scenes::Title {

void CtrlBox::Fields(engine::FieldTable& t) { t.Field("buttonCover", &CtrlBox::buttonCover); }

}  // namespace Scripts::Game::Scenes::Title
