#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Application/Scripts/Game/System/Data/DataJson.h"

namespace Game::System::Data {

// The title screen's texts.
struct Title {
  std::string start;
  std::string num;
  std::vector<std::string> grids;  // one per grid-size button, in row order
  std::string setting;
  std::string newOjisan;
  std::string debug;
};

inline void from_json(const nlohmann::json& j, Title& out) {
  DataJson::RequireObject(j, "Title");
  DataJson::Field(j, "start", out.start);
  DataJson::Field(j, "num", out.num);
  DataJson::Field(j, "grids", out.grids);
  DataJson::Field(j, "setting", out.setting);
  DataJson::Field(j, "newOjisan", out.newOjisan);
  DataJson::Field(j, "debug", out.debug);
}

}  // namespace Game::System::Data
