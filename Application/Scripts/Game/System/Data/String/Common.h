#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "Application/Scripts/Game/System/Data/DataJson.h"

namespace Game::System::Data {

// The Common header's texts.
struct Common {
  std::string back;
};

inline void from_json(const nlohmann::json& j, Common& out) {
  DataJson::RequireObject(j, "Common");
  DataJson::Field(j, "back", out.back);
}

}  // namespace Game::System::Data
