#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Application/Scripts/Game/Scenes/Title/UI/ButtonGrid.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/UI/Text.h"

namespace engine {
class FieldTable;
}  // namespace engine

namespace Scripts::Game::Scenes::Title {

// The grid-size row: button i stands for AppConst::GridSizes[i]. It keeps the choice while the
// title is shown; the title reads GridNo when the player leaves.
class CtrlGridSize : public engine::Component {
  ENGINE_COMPONENT(CtrlGridSize)

 public:
  static void Fields(engine::FieldTable& t);

  int32_t GridNo() const { return gridNo; }
  const std::vector<engine::Ref<ButtonGrid>>& ButtonGrids() const { return buttonGrids; }

  // Selects gridNo_; one outside the row (a damaged record) selects the default size instead.
  // Running it again replaces the row's listeners, so a tap still plays one sound.
  void Init(int32_t gridNo_);
  // The caption, fitted into its box (shrunk only).
  void SetText(std::string str);

 private:
  // Moves the selection without a sound.
  void ChangeGridEvent(int32_t index);
  // Stores the index and leaves every marker as it is; nothing calls it.
  void SetGridNo(int32_t gridNo_) { gridNo = gridNo_; }
  void SetSelected(int32_t index, bool isActive);
  void OnTap(int32_t index);
  bool Has(int32_t index) const { return index >= 0 && index < static_cast<int32_t>(buttonGrids.size()); }

  engine::Ref<engine::Text> textNum;
  std::vector<engine::Ref<ButtonGrid>> buttonGrids;
  int32_t gridNo = 0;
};

}  // namespace Scripts::Game::Scenes::Title
