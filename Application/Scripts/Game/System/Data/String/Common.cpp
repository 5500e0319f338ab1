/*
 * Reads the shared header text; an absent key leaves the string as it was.
 */
#include "Application/Scripts/Game/System/Data/String/Common.h"

#include "Application/Scripts/Game/System/Data/DataJson.h"

namespace Game::System::Data {

void from_json(const nlohmann::json& j, Common& out) {
  DataJson::RequireObject(j, "Common");
  DataJson::Field(j, "back", out.back);
}

}  // namespace Game::System::Data
