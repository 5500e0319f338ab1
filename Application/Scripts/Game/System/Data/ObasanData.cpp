#include "Application/Scripts/Game/System/Data/ObasanData.h"

#include "Application/Scripts/Game/System/Data/DataJson.h"

namespace Game::System::Data {

// The cast selects the base reader; without it this function would call itself without end.
void from_json(const nlohmann::json& j, ObasanData& out) {
  from_json(j, static_cast<HumanBase&>(out));
  DataJson::Field(j, "voiceAngry", out.voiceAngry);
}

}  // namespace Game::System::Data
