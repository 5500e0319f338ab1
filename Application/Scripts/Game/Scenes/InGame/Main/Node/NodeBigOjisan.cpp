/*
 * Supplies the large character's line, voices and faces from the current ojisan record.
 * GetHumanBase chooses that record, so it comes first; SetAudioClipList then builds the voice list
 * from it, and GetAudioClipName draws from the list.
 */
#include "Application/Scripts/Game/Scenes/InGame/Main/Node/NodeBigOjisan.h"

#include <vector>

#include "Application/Scripts/Game/System/App/AppLocalizeManager.h"
#include "Application/Scripts/System/App/AppSound/AppSoundVoice.h"

namespace Scripts::Game::Scenes::InGame::Main {

using ::Game::System::Data::OjisanData;

// An empty record replaces null, so m_ojisanData can be used unchecked everywhere.
NodeBigOjisan::NodeBigOjisan(std::shared_ptr<const ::Game::System::Data::OjisanDataList> ojisanDataList_,
                             std::shared_ptr<const OjisanData> ojisanData_)
    : ojisanDataList(std::move(ojisanDataList_)),
      m_ojisanData(ojisanData_ ? std::move(ojisanData_) : std::make_shared<const OjisanData>()) {}

// Changes state in spite of its name: faces, voices and id all follow the record chosen here.
// Don't keep the returned reference across another call, which may replace the record.
const ::Game::System::Data::HumanBase& NodeBigOjisan::GetHumanBase(int32_t id) {
  if (auto found = ojisanDataList ? ojisanDataList->Get(id) : nullptr) m_ojisanData = std::move(found);
  return *m_ojisanData;
}

std::string NodeBigOjisan::GetSerifEntry() const {
  const auto* localize = AppLocalizeManager::Required();
  return localize ? localize->StringDataList()->inGame.entryOjisan : std::string();
}

// Call it again after GetHumanBase changes the character, or the old voices are drawn with the new
// id.
void NodeBigOjisan::SetAudioClipList(AppConst::HitType hitType) {
  const auto& voices = m_ojisanData->voiceAngry;
  const std::vector<std::string>* moment = &voices.listNormal;
  if (hitType == AppConst::HitType::First) moment = &voices.listFirst;
  if (hitType == AppConst::HitType::Last) moment = &voices.listLast;
  // A copy, because the common voices are appended and the record is shared and const. With 2
  // voices for Last and 3 common ones, the list has 5 names.
  auto list = std::make_shared<std::vector<std::string>>(*moment);
  list->insert(list->end(), voices.listCommon.begin(), voices.listCommon.end());
  Voices = std::move(list);
}

std::string NodeBigOjisan::GetAudioClipName() const {
  return DrawVoice(AppSoundVoice::Clip::CryVoiceOjisan, m_ojisanData->id);
}

std::string NodeBigOjisan::GetPathImageAngry(int32_t index) const {
  const std::string* image = At(m_ojisanData->imageAngry, index);
  return image ? AppConst::Path::SpritePath::Ojisan(m_ojisanData->id, *image) : std::string();
}

}  // namespace Scripts::Game::Scenes::InGame::Main
