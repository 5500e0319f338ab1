#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Application/Scripts/Game/System/App/AppConst/AppConst.h"

namespace Game::System::Data {

// A text in one language: a character's name.
struct LanguageString {
  AppConst::Language language = AppConst::Language::English;
  std::string data;
};

void from_json(const nlohmann::json& j, LanguageString& out);

}  // namespace Game::System::Data
