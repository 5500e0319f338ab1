/*
 * Plain text holder filled by from_json, which the JSON library finds through the namespace when
 * StringDataList is read.
 */
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Game::System::Data {

// The how-to-play screen's texts.
struct HowToPlay {
  std::string title;
  std::string label1;
  std::string label2;
  std::string label3;
  std::string label4;
};

void from_json(const nlohmann::json& j, HowToPlay& out);

}  // namespace Game::System::Data
