/*
 * Reads the speech lines in array order; a single element that is not a string fails the whole
 * list.
 */
#include "Application/Scripts/Game/System/Data/String/SerifDataList.h"

#include "Application/Scripts/Game/System/Data/DataJson.h"

namespace Game::System::Data {

void from_json(const nlohmann::json& j, SerifDataList& out) {
  DataJson::RequireObject(j, "SerifDataList");
  DataJson::Field(j, "serif", out.serif);
}

}  // namespace Game::System::Data
