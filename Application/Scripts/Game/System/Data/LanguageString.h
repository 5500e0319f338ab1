#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "Application/Scripts/Game/System/App/AppConst/AppConst.h"
#include "Application/Scripts/Game/System/Data/DataJson.h"

namespace Game::System::Data {

// A text in one language: a character's name.
struct LanguageString {
  AppConst::Language language = AppConst::Language::English;
  std::string data;
};

inline void from_json(const nlohmann::json& j, LanguageString& out) {
  DataJson::RequireObject(j, "a name entry");
  DataJson::Field(j, "language", out.language);
  DataJson::Field(j, "data", out.data);
}

}  // namespace Game::System::Data
