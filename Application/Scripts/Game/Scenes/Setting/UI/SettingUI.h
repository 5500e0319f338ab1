#pragma once

#include "Application/Scripts/Game/Scenes/Setting/UI/CtrlBottom.h"
#include "Application/Scripts/Game/Scenes/Setting/UI/CtrlMiddle.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Ref.h"

namespace engine {
class FieldTable;
}  // namespace engine

namespace Scripts::Game::Scenes::Setting {

// The root of the collection layout: the list and the texts under it.
class SettingUI : public engine::Component {
  ENGINE_COMPONENT(SettingUI)

 public:
  static void Fields(engine::FieldTable& t);

  // Throw engine::NullReference when the layout left them unwired.
  Setting::CtrlMiddle& CtrlMiddle() const { return *ctrlMiddle; }
  Setting::CtrlBottom& CtrlBottom() const { return *ctrlBottom; }

 private:
  engine::Ref<Setting::CtrlMiddle> ctrlMiddle;
  engine::Ref<Setting::CtrlBottom> ctrlBottom;
};

}  // namespace Scripts::Game::Scenes::Setting
