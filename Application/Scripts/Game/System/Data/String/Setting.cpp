/*
 * Reads the collection screen's texts. Format strings are stored as they come, with {0} unfilled
 * and unchecked.
 */
#include "Application/Scripts/Game/System/Data/String/Setting.h"

#include "Application/Scripts/Game/System/Data/DataJson.h"

namespace Game::System::Data {

void from_json(const nlohmann::json& j, Setting& out) {
  DataJson::RequireObject(j, "Setting");
  DataJson::Field(j, "title", out.title);
  DataJson::Field(j, "angryCount", out.angryCount);
  DataJson::Field(j, "release", out.release);
  DataJson::Field(j, "ojisanOpen", out.ojisanOpen);
  DataJson::Field(j, "adOpen", out.adOpen);
  // The key must match the asset's spelling; a corrected one would count as absent and leave the
  // text empty without an error.
  DataJson::Field(j, "dualogOjisanOpen", out.dualogOjisanOpen);
  DataJson::Field(j, "buttonYes", out.buttonYes);
  DataJson::Field(j, "buttonNo", out.buttonNo);
  DataJson::Field(j, "labelOpenAngry", out.labelOpenAngry);
  DataJson::Field(j, "labelOpenAd", out.labelOpenAd);
}

}  // namespace Game::System::Data
