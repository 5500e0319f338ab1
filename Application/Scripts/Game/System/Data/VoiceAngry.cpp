/*
 * Fills a VoiceAngry from JSON: the value is first required to be an object, then each list is
 * read from the key of the same name.
 */
#include "Application/Scripts/Game/System/Data/VoiceAngry.h"

#include "Application/Scripts/Game/System/Data/DataJson.h"

namespace Game::System::Data {

void from_json(const nlohmann::json& j, VoiceAngry& out) {
  DataJson::RequireObject(j, "voiceAngry");
  DataJson::Field(j, "listCommon", out.listCommon);
  DataJson::Field(j, "listNormal", out.listNormal);
  DataJson::Field(j, "listFirst", out.listFirst);
  DataJson::Field(j, "listLast", out.listLast);
}

}  // namespace Game::System::Data
