/*
 * Reads the title screen's texts, including the list of grid labels.
 */
#include "Application/Scripts/Game/System/Data/String/Title.h"

#include "Application/Scripts/Game/System/Data/DataJson.h"

namespace Game::System::Data {

void from_json(const nlohmann::json& j, Title& out) {
  DataJson::RequireObject(j, "Title");
  DataJson::Field(j, "start", out.start);
  DataJson::Field(j, "num", out.num);
  // The array's order is kept and its length is not checked here against the number of grid sizes.
  DataJson::Field(j, "grids", out.grids);
  DataJson::Field(j, "setting", out.setting);
  DataJson::Field(j, "newOjisan", out.newOjisan);
  DataJson::Field(j, "debug", out.debug);
}

}  // namespace Game::System::Data
