#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Application/Scripts/Game/System/Data/DataRecord.h"
#include "Application/Scripts/Game/System/Data/OjisanData.h"

namespace Game::System::Data {

// The data asset "OjisanDataList": every ojisan in the order the asset lists them. Read only;
// records are shared so that a screen may keep one across frames.
class OjisanDataList : public DataRecord<OjisanDataList> {
 public:
  static constexpr std::string_view kRecordType = "OjisanDataList";

  // A new list ordered by sortNo; equal sortNo keep the asset's order.
  std::vector<std::shared_ptr<const OjisanData>> OjisanDatas() const;
  // The character with the id, or none. Ids are unique: a doubled id throws std::logic_error.
  std::shared_ptr<const OjisanData> Get(int32_t id) const;
  // Ids, in the asset's order, that cryCount unlocks by count and releaseList does not hold yet;
  // each id once.
  std::vector<int32_t> CanReleaseList(int32_t cryCount, const std::vector<int32_t>& releaseList) const;
  // Ids, in sortNo order, of every CountAngry character whose threshold cryCount reaches.
  std::vector<int32_t> CanReleseOjisans(int32_t cryCount) const;

 private:
  friend void from_json(const nlohmann::json& j, OjisanDataList& out);

  static bool UnlocksAt(const OjisanData& ojisan, int32_t cryCount);

  std::vector<std::shared_ptr<const OjisanData>> ojisanDatas;
};

}  // namespace Game::System::Data
