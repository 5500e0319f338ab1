/*
 * Reads one language and text pair; the language is stored as a number, which DataJson casts to
 * the enum.
 */
#include "Application/Scripts/Game/System/Data/LanguageString.h"

#include "Application/Scripts/Game/System/Data/DataJson.h"

namespace Game::System::Data {

void from_json(const nlohmann::json& j, LanguageString& out) {
  DataJson::RequireObject(j, "a name entry");
  DataJson::Field(j, "language", out.language);
  DataJson::Field(j, "data", out.data);
}

}  // namespace Game::System::Data
