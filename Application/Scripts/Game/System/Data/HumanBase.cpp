/*
 * Reads the fields shared by all characters; the readers of derived records call it first, so its
 * object check covers them too.
 */
#include "Application/Scripts/Game/System/Data/HumanBase.h"

#include "Application/Scripts/Game/System/Data/DataJson.h"

namespace Game::System::Data {

void from_json(const nlohmann::json& j, HumanBase& out) {
  DataJson::RequireObject(j, "a character");
  DataJson::Field(j, "id", out.id);
  DataJson::Field(j, "imageNormal", out.imageNormal);
  DataJson::Field(j, "imageAngry", out.imageAngry);
  DataJson::Field(j, "animationTime", out.animationTime);
}

}  // namespace Game::System::Data
