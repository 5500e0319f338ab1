/*
 * Reads the five text groups, each through its own from_json. A missing group keeps its defaults,
 * while one that is not an object fails the whole load.
 */
#include "Application/Scripts/Game/System/Data/String/StringDataList.h"

#include "Application/Scripts/Game/System/Data/DataJson.h"

namespace Game::System::Data {

void from_json(const nlohmann::json& j, StringDataList& out) {
  DataJson::RequireObject(j, "StringDataList");
  DataJson::Field(j, "common", out.common);
  DataJson::Field(j, "title", out.title);
  DataJson::Field(j, "inGame", out.inGame);
  DataJson::Field(j, "setting", out.setting);
  DataJson::Field(j, "howToPlay", out.howToPlay);
}

}  // namespace Game::System::Data
