/*
 * Reads the how-to-play title and four labels. The keys are independent, so one missing label
 * stays empty in a new record without shifting the others.
 */
#include "Application/Scripts/Game/System/Data/String/HowToPlay.h"

#include "Application/Scripts/Game/System/Data/DataJson.h"

namespace Game::System::Data {

void from_json(const nlohmann::json& j, HowToPlay& out) {
  DataJson::RequireObject(j, "HowToPlay");
  DataJson::Field(j, "title", out.title);
  DataJson::Field(j, "label1", out.label1);
  DataJson::Field(j, "label2", out.label2);
  DataJson::Field(j, "label3", out.label3);
  DataJson::Field(j, "label4", out.label4);
}

}  // namespace Game::System::Data
