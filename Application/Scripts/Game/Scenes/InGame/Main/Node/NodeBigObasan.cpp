/*
 * Supplies the large character's line, voices and faces from a single obasan record.
 * SetAudioClipList must run before GetAudioClipName can draw a name, and the id in that name comes
 * from the current record.
 */
#include "Application/Scripts/Game/Scenes/InGame/Main/Node/NodeBigObasan.h"

#include "Application/Scripts/Game/System/App/AppLocalizeManager.h"
#include "Application/Scripts/System/App/AppSound/AppSoundVoice.h"

namespace Scripts::Game::Scenes::InGame::Main {

using ::Game::System::Data::ObasanData;

NodeBigObasan::NodeBigObasan(std::shared_ptr<const ObasanData> obasanData_) { SetObasanData(std::move(obasanData_)); }

// Puts an empty record in place of null, so the other methods can use m_obasanData unchecked.
// Voices still points into the former record after a change, so call SetAudioClipList again to
// match voices and id.
void NodeBigObasan::SetObasanData(std::shared_ptr<const ObasanData> obasanData_) {
  m_obasanData = obasanData_ ? std::move(obasanData_) : std::make_shared<const ObasanData>();
}

const ::Game::System::Data::HumanBase& NodeBigObasan::GetHumanBase(int32_t) { return *m_obasanData; }

// Without the localize manager the line is empty.
std::string NodeBigObasan::GetSerifEntry() const {
  const auto* localize = AppLocalizeManager::Required();
  return localize ? localize->StringDataList()->inGame.entryObasan : std::string();
}

void NodeBigObasan::SetAudioClipList(AppConst::HitType) {
  // Her own list, shared rather than copied; the record stays alive with it.
  Voices = std::shared_ptr<const std::vector<std::string>>(m_obasanData, &m_obasanData->voiceAngry);
}

std::string NodeBigObasan::GetAudioClipName() const {
  return DrawVoice(AppSoundVoice::Clip::CryVoiceObasan, m_obasanData->id);
}

// An index outside her faces gives "", so no path is built without a file name.
std::string NodeBigObasan::GetPathImageAngry(int32_t index) const {
  const std::string* image = At(m_obasanData->imageAngry, index);
  return image ? AppConst::Path::SpritePath::Obasan(m_obasanData->id, *image) : std::string();
}

}  // namespace Scripts::Game::Scenes::InGame::Main
