#pragma once

#include "Application/Scripts/Game/Scenes/Setting/UI/CtrlReleasee.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/UI/ScrollRect.h"

namespace engine {
class FieldTable;
}  // namespace engine

namespace Scripts::Game::Scenes::Setting {

// The scrolling list with its two sections: characters unlocked by count, and by rewarded ad.
class CtrlMiddle : public engine::Component {
  ENGINE_COMPONENT(Scripts::Game::Scenes::Setting::CtrlMiddle)

 public:
  static void Fields(engine::FieldTable& t);

  engine::ScrollRect* Scroller() const { return scroller.Get(); }
  // Throw engine::NullReference when the layout left them unwired.
  Setting::CtrlReleasee& CtrlReleaseNum() const { return *ctrlReleaseNum; }
  Setting::CtrlReleasee& CtrlReleaseAd() const { return *ctrlReleaseAd; }

 private:
  engine::Ref<engine::ScrollRect> scroller;
  engine::Ref<Setting::CtrlReleasee> ctrlReleaseNum;
  engine::Ref<Setting::CtrlReleasee> ctrlReleaseAd;
};

}  // namespace Scripts::Game::Scenes::Setting
