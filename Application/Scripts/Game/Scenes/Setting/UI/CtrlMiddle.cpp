/*
 * Binds the scroll view and the two sections to their layout names, which the accessors need
 * before they are used.
 */
#include "Application/Scripts/Game/Scenes/Setting/UI/CtrlMiddle.h"

#include "Platform/Engine/Fields/FieldTraits.h"

namespace Scripts::Game::Scenes::Setting {

void CtrlMiddle::Fields(engine::FieldTable& t) {
  t.Field("scroller", &CtrlMiddle::scroller)
      .Field("ctrlReleaseNum", &CtrlMiddle::ctrlReleaseNum)
      .Field("ctrlReleaseAd", &CtrlMiddle::ctrlReleaseAd);
}

}  // namespace Scripts::Game::Scenes::Setting
