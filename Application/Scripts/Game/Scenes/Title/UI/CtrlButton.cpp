/*
 * Binds the button panel's members to the engine's field table, each under a string equal to its
 * member name. The string is the key, so renaming a member alone leaves the name used for wiring
 * unchanged.
 */
#include "Application/Scripts/Game/Scenes/Title/UI/CtrlButton.h"

#include "Platform/Engine/Fields/FieldTraits.h"

namespace Scripts::Game::Scenes::Title {

void CtrlButton::Fields(engine::FieldTable& t) {
  t.Field("buttonStart", &CtrlButton::buttonStart)
      .Field("buttonHowTo", &CtrlButton::buttonHowTo)
      .Field("buttonSetting", &CtrlButton::buttonSetting)
      .Field("buttonAppInfo", &CtrlButton::buttonAppInfo)
      .Field("imageNewOjisan", &CtrlButton::imageNewOjisan)
      .Field("labelNewOjisan", &CtrlButton::labelNewOjisan)
      .Field("textButtonStartSingleStart", &CtrlButton::textButtonStartSingleStart)
      .Field("textButtonStartMultiStart", &CtrlButton::textButtonStartMultiStart);
}

}  // namespace Scripts::Game::Scenes::Title
