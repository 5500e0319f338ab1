/*
 * Supplies a grid whose images come from looking up each cell's id in the catalogue, with the
 * opening line and tap sound for ojisan. SetIidList must fill the ids before an image path can be
 * found.
 */
#include "Application/Scripts/Game/Scenes/InGame/Main/Node/NodeOjisan.h"

#include "Application/Scripts/Game/System/App/AppLocalizeManager.h"
#include "Application/Scripts/Game/System/App/AppSound/AppSoundManager.h"

namespace Scripts::Game::Scenes::InGame::Main {

NodeOjisan::NodeOjisan(std::shared_ptr<const ::Game::System::Data::OjisanDataList> ojisanDataList_)
    : ojisanDataList(std::move(ojisanDataList_)) {}

std::string NodeOjisan::GetSerifIn() const {
  const auto* localize = AppLocalizeManager::Required();
  return localize ? localize->StringDataList()->inGame.inOjisan : std::string();
}

std::string NodeOjisan::GetNodeImagePath(int32_t index) const {
  // With 9 ids, indices 0 to 8 pass, while -1 and 9 give "".
  if (index < 0 || static_cast<size_t>(index) >= iidList.size() || !ojisanDataList) return {};
  const auto ojisan = ojisanDataList->Get(iidList[static_cast<size_t>(index)]);
  // An unlisted id and a record without an image name both end as "".
  return ojisan && !ojisan->imageNormal.empty() ? AppConst::Path::SpritePath::Ojisan(ojisan->id, ojisan->imageNormal) : std::string();
}

void NodeOjisan::PlayTap() {
  if (auto* sound = AppSoundManager::Required()) sound->PlayTapOjisan();
}

}  // namespace Scripts::Game::Scenes::InGame::Main
