#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Application/Scripts/Game/System/Data/DataRecord.h"

namespace Game::System::Data {

// One language's speech lines, shown one per tap during a game.
class SerifDataList : public DataRecord<SerifDataList> {
 public:
  static constexpr std::string_view kRecordType = "SerifDataList";

  std::vector<std::string> serif;
};

void from_json(const nlohmann::json& j, SerifDataList& out);

}  // namespace Game::System::Data
