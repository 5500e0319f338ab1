/*
 * Reads the game screen's texts by key. Ojisan and obasan variants are separate keys with no
 * fallback between them, so a missing one stays empty in a new record rather than borrowing the
 * other's text.
 */
#include "Application/Scripts/Game/System/Data/String/InGame.h"

#include "Application/Scripts/Game/System/Data/DataJson.h"

namespace Game::System::Data {

void from_json(const nlohmann::json& j, InGame& out) {
  DataJson::RequireObject(j, "InGame");
  DataJson::Field(j, "touchCover", out.touchCover);
  DataJson::Field(j, "touchOjisan", out.touchOjisan);
  DataJson::Field(j, "inOjisan", out.inOjisan);
  DataJson::Field(j, "inObasan", out.inObasan);
  DataJson::Field(j, "entryOjisan", out.entryOjisan);
  DataJson::Field(j, "entryObasan", out.entryObasan);
  DataJson::Field(j, "top", out.top);
  DataJson::Field(j, "review", out.review);
  DataJson::Field(j, "replay", out.replay);
}

}  // namespace Game::System::Data
