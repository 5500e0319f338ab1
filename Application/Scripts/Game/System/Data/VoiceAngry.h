#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Game::System::Data {

// An ojisan's angry voice file names by the moment of the hit; the common ones always follow.
struct VoiceAngry {
  std::vector<std::string> listCommon;
  std::vector<std::string> listNormal;
  std::vector<std::string> listFirst;
  std::vector<std::string> listLast;
};

void from_json(const nlohmann::json& j, VoiceAngry& out);

}  // namespace Game::System::Data
