#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Game::System::Data {

// The Common header's texts.
struct Common {
  std::string back;
};

void from_json(const nlohmann::json& j, Common& out);

}  // namespace Game::System::Data
