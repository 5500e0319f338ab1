#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Application/Scripts/Game/System/Data/HumanBase.h"

namespace Game::System::Data {

// One obasan: a single list of angry voices for every moment of the hit.
class ObasanData : public HumanBase {
 public:
  std::vector<std::string> voiceAngry;
};

void from_json(const nlohmann::json& j, ObasanData& out);

}  // namespace Game::System::Data
