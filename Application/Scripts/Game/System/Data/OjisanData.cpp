/*
 * Reads one ojisan record and finds his name by language.
 */
#include "Application/Scripts/Game/System/Data/OjisanData.h"

#include <stdexcept>

#include "Application/Scripts/Game/System/Data/DataJson.h"

namespace Game::System::Data {

const std::string& OjisanData::Name(AppConst::Language language) const {
  const LanguageString* found = nullptr;
  for (const auto& entry : name) {
    if (entry.language != language) continue;
    // Going on after the first match is what exposes a doubled entry.
    if (found) throw std::out_of_range("ojisan " + std::to_string(id) + " has more than one name in a language");
    found = &entry;
  }
  if (!found) throw std::out_of_range("ojisan " + std::to_string(id) + " has no name in the language");
  // The reference points into this record and is valid only while its name list is unchanged.
  return found->data;
}

void from_json(const nlohmann::json& j, OjisanData& out) {
  // Base fields come first; the cast keeps this from calling itself.
  from_json(j, static_cast<HumanBase&>(out));
  DataJson::Field(j, "sortNo", out.sortNo);
  DataJson::Field(j, "name", out.name);
  DataJson::Field(j, "voiceAngry", out.voiceAngry);
  DataJson::Field(j, "voiceSelect", out.voiceSelect);
  DataJson::Field(j, "openType", out.openType);
  DataJson::Field(j, "countAngry", out.countAngry);
}

}  // namespace Game::System::Data
