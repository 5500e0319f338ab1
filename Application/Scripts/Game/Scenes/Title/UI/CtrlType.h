#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Application/Scripts/Game/Scenes/Title/UI/ButtonType.h"
#include "Platform/Engine/Content/Sprite.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Ref.h"

namespace engine {
class FieldTable;
}  // namespace engine

namespace Scripts::Game::Scenes::Title {

// The cast-type row: button 0 puts the selected character in every cell, button 1 mixes the
// unlocked ones. It keeps the choice while the title is shown; the title reads TypeNo.
class CtrlType : public engine::Component {
  ENGINE_COMPONENT(CtrlType)

 public:
  using SpriteList = std::vector<std::vector<std::shared_ptr<engine::Sprite>>>;

  static void Fields(engine::FieldTable& t);

  int32_t TypeNo() const { return typeNo; }
  const std::vector<engine::Ref<ButtonType>>& Buttons() const { return buttons; }

  // Selects gridNo_ (one outside the row selects the fixed cast) and gives button i the
  // images of sprites[i]. Running it again replaces the row's listeners.
  void Init(int32_t gridNo_, const SpriteList& sprites);

 private:
  // Moves the selection without a sound.
  void ChangeGridEvent(int32_t index);
  // Stores the index and leaves every marker as it is; nothing calls it.
  void SetGridNo(int32_t gridNo_) { typeNo = gridNo_; }
  void SetSelected(int32_t index, bool isActive);
  void OnTap(int32_t index);
  bool Has(int32_t index) const { return index >= 0 && index < static_cast<int32_t>(buttons.size()); }

  std::vector<engine::Ref<ButtonType>> buttons;
  int32_t typeNo = 0;
};

}  // namespace Scripts::Game::Scenes::Title
