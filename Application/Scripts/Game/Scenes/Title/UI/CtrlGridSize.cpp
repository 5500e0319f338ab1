/*
 * Runs the grid-size row as a single choice among its buttons. Init checks the starting index,
 * hooks a listener to each button and lights one marker; a tap then goes through OnTap, which
 * plays the button's sound, to ChangeGridEvent, which moves the marker. gridNo is the state they
 * share, and it is what the title reads back.
 */
#include "Application/Scripts/Game/Scenes/Title/UI/CtrlGridSize.h"

#include <algorithm>
#include <iterator>

#include "Application/Scripts/Game/System/App/AppConst/AppConst.h"
#include "Application/Scripts/Game/System/App/AppSound/AppSoundManager.h"
#include "Application/Scripts/System/UI/TextFit.h"
#include "Platform/Engine/Fields/FieldTraits.h"
#include "Platform/Engine/Log.h"

namespace Scripts::Game::Scenes::Title {

namespace {

// If the default size is not listed, std::find yields end and the result is GridSizes.size(),
// which Init clamps.
int32_t DefaultIndex() {
  const auto& sizes = AppConst::GridSizes;
  return static_cast<int32_t>(std::distance(sizes.begin(), std::find(sizes.begin(), sizes.end(), AppConst::Int::DefaultGridSize)));
}

}  // namespace

void CtrlGridSize::Init(int32_t gridNo_) {
  gridNo = gridNo_;
  if (!Has(gridNo) && !buttonGrids.empty()) {
    engine::Log::Warning("grid-size choice " + std::to_string(gridNo) + " is not a button of the row; the default size is selected");
    // The clamp keeps the index inside a short row: default index 4 with three buttons gives 2.
    // The empty test above prevents a result of -1.
    gridNo = std::min(DefaultIndex(), static_cast<int32_t>(buttonGrids.size()) - 1);
  }
  // Listeners hold a Ref and test it at each tap, instead of capturing a bare this.
  engine::Ref<CtrlGridSize> self = this;
  for (int32_t i = 0; i < static_cast<int32_t>(buttonGrids.size()); ++i) {
    ButtonExt& button = buttonGrids[i]->Button();
    button.RemoveAllListeners();
    button.AddListener([self, i] {
      if (CtrlGridSize* row = self.Get()) row->OnTap(i);
    });
    SetSelected(i, false);
  }
  SetSelected(gridNo, true);
}

void CtrlGridSize::SetText(std::string str) {
  textNum->SetText(std::move(str));
  // Fitted after the assignment, so that the new caption is what gets measured.
  TextFit::Apply(*textNum, 0.0f, 1.0f);
}

void CtrlGridSize::OnTap(int32_t index) {
  if (auto* sound = AppSoundManager::Required()) sound->PlayTapSe(buttonGrids[index]->AudioClip());
  ChangeGridEvent(index);
}

void CtrlGridSize::ChangeGridEvent(int32_t index) {
  // Clearing comes first so that tapping the selected button again leaves its marker on; the
  // reverse order would switch it off.
  SetSelected(gridNo, false);
  gridNo = index;
  SetSelected(gridNo, true);
}

void CtrlGridSize::SetSelected(int32_t index, bool isActive) {
  if (Has(index)) buttonGrids[index]->SetSelected(isActive);
}

void CtrlGridSize::Fields(engine::FieldTable& t) {
  t.Field("textNum", &CtrlGridSize::textNum).Field("buttonGrids", &CtrlGridSize::buttonGrids);
}

}  // namespace Scripts::Game::Scenes::Title
