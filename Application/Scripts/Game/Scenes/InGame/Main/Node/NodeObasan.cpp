/*
 * Supplies a grid with one obasan's image, opening line and tap sound; the ids in the list have no
 * effect on the image.
 */
#include "Application/Scripts/Game/Scenes/InGame/Main/Node/NodeObasan.h"

#include "Application/Scripts/Game/System/App/AppLocalizeManager.h"
#include "Application/Scripts/Game/System/App/AppSound/AppSoundManager.h"

namespace Scripts::Game::Scenes::InGame::Main {

NodeObasan::NodeObasan(std::shared_ptr<const ::Game::System::Data::ObasanData> obasanData_) {
  SetObasanData(std::move(obasanData_));
}

// Null becomes an empty record, so m_obasanData can be read without a check.
void NodeObasan::SetObasanData(std::shared_ptr<const ::Game::System::Data::ObasanData> obasanData_) {
  m_obasanData = obasanData_ ? std::move(obasanData_) : std::make_shared<const ::Game::System::Data::ObasanData>();
}

std::string NodeObasan::GetSerifIn() const {
  const auto* localize = AppLocalizeManager::Required();
  return localize ? localize->StringDataList()->inGame.inObasan : std::string();
}

std::string NodeObasan::GetNodeImagePath(int32_t) const {
  if (m_obasanData->imageNormal.empty()) return {};
  return AppConst::Path::SpritePath::Obasan(m_obasanData->id, m_obasanData->imageNormal);
}

// Without the sound manager the tap is silent.
void NodeObasan::PlayTap() {
  if (auto* sound = AppSoundManager::Required()) sound->PlayTapObasan();
}

}  // namespace Scripts::Game::Scenes::InGame::Main
