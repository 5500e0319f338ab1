#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "Application/Scripts/Game/System/Data/DataJson.h"

namespace Game::System::Data {

// The collection screen's texts and its unlock dialog's; a format fills {0}.
struct Setting {
  std::string title;
  std::string angryCount;  // format, {0} the angry count
  std::string release;
  std::string ojisanOpen;  // format, {0} the angry count still needed
  std::string adOpen;
  std::string dualogOjisanOpen;  // format, {0} the character's name; the field is spelled so
  std::string buttonYes;
  std::string buttonNo;
  std::string labelOpenAngry;
  std::string labelOpenAd;
};

inline void from_json(const nlohmann::json& j, Setting& out) {
  DataJson::RequireObject(j, "Setting");
  DataJson::Field(j, "title", out.title);
  DataJson::Field(j, "angryCount", out.angryCount);
  DataJson::Field(j, "release", out.release);
  DataJson::Field(j, "ojisanOpen", out.ojisanOpen);
  DataJson::Field(j, "adOpen", out.adOpen);
  DataJson::Field(j, "dualogOjisanOpen", out.dualogOjisanOpen);
  DataJson::Field(j, "buttonYes", out.buttonYes);
  DataJson::Field(j, "buttonNo", out.buttonNo);
  DataJson::Field(j, "labelOpenAngry", out.labelOpenAngry);
  DataJson::Field(j, "labelOpenAd", out.labelOpenAd);
}

}  // namespace Game::System::Data
