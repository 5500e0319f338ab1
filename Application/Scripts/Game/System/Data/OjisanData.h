#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Application/Scripts/Game/System/App/AppConst/AppConst.h"
#include "Application/Scripts/Game/System/Data/HumanBase.h"
#include "Application/Scripts/Game/System/Data/LanguageString.h"
#include "Application/Scripts/Game/System/Data/VoiceAngry.h"

namespace Game::System::Data {

// One ojisan: his names, voices and how he is unlocked.
class OjisanData : public HumanBase {
 public:
  int32_t sortNo = 0;  // display order, ascending
  std::vector<LanguageString> name;
  VoiceAngry voiceAngry;
  std::string voiceSelect;
  AppConst::OpenType openType = AppConst::OpenType::None;
  int32_t countAngry = 0;  // the angry count that unlocks a CountAngry character

  // The name in that language. Every character carries exactly one name per language, so
  // a missing or doubled entry is a content error and throws std::out_of_range.
  const std::string& Name(AppConst::Language language) const;
};

void from_json(const nlohmann::json& j, OjisanData& out);

}  // namespace Game::System::Data
