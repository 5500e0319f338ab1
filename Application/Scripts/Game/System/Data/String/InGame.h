#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Game::System::Data {

// The game screen's texts: the header at each step and the result buttons.
struct InGame {
  std::string touchCover;
  std::string touchOjisan;
  std::string inOjisan;
  std::string inObasan;
  std::string entryOjisan;
  std::string entryObasan;
  std::string top;
  std::string review;
  std::string replay;
};

void from_json(const nlohmann::json& j, InGame& out);

}  // namespace Game::System::Data
