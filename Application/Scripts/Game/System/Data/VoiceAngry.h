#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Application/Scripts/Game/System/Data/DataJson.h"

namespace Game::System::Data {

// An ojisan's angry voice file names by the moment of the hit; the common ones always follow.
struct VoiceAngry {
  std::vector<std::string> listCommon;
  std::vector<std::string> listNormal;
  std::vector<std::string> listFirst;
  std::vector<std::string> listLast;
};

inline void from_json(const nlohmann::json& j, VoiceAngry& out) {
  DataJson::RequireObject(j, "voiceAngry");
  DataJson::Field(j, "listCommon", out.listCommon);
  DataJson::Field(j, "listNormal", out.listNormal);
  DataJson::Field(j, "listFirst", out.listFirst);
  DataJson::Field(j, "listLast", out.listLast);
}

}  // namespace Game::System::Data
