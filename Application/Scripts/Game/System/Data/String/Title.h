#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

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

void from_json(const nlohmann::json& j, Title& out);

}  // namespace Game::System::Data
