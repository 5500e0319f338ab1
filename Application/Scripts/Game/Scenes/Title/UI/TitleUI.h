#pragma once

#include "Application/Scripts/Game/Scenes/Title/UI/CtrlBox.h"
#include "Application/Scripts/Game/Scenes/Title/UI/CtrlButton.h"
#include "Application/Scripts/Game/Scenes/Title/UI/CtrlDebug.h"
#include "Application/Scripts/Game/Scenes/Title/UI/CtrlGridSize.h"
#include "Application/Scripts/Game/Scenes/Title/UI/CtrlType.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Ref.h"

namespace engine {
class FieldTable;
}  // namespace engine

namespace Scripts::Game::Scenes::Title {

// The root of the title layout: its panels, as the layout wires them.
class TitleUI : public engine::Component {
  ENGINE_COMPONENT(TitleUI)

 public:
  static void Fields(engine::FieldTable& t);

  // A panel the layout left unwired throws engine::NullReference.
  Title::CtrlBox& CtrlBox() const { return *ctrlBox; }
  Title::CtrlButton& CtrlButton() const { return *ctrlButton; }
  Title::CtrlType& CtrlType() const { return *ctrlType; }
  Title::CtrlGridSize& CtrlGridSize() const { return *ctrlGridSize; }
  Title::CtrlDebug& CtrlDebug() const { return *ctrlDebug; }

 private:
  engine::Ref<Title::CtrlBox> ctrlBox;
  engine::Ref<Title::CtrlButton> ctrlButton;
  engine::Ref<Title::CtrlType> ctrlType;
  engine::Ref<Title::CtrlGridSize> ctrlGridSize;
  engine::Ref<Title::CtrlDebug> ctrlDebug;
};

}  // namespace Scripts::Game::Scenes::Title
