#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Application/Scripts/Game/System/Data/DataRecord.h"
#include "Application/Scripts/Game/System/Data/ObasanData.h"

namespace Game::System::Data {

// The data asset "ObasanDataList": every obasan in the order the asset lists them.
class ObasanDataList : public DataRecord<ObasanDataList> {
 public:
  static constexpr std::string_view kRecordType = "ObasanDataList";

  // One obasan drawn uniformly, from a generator made for this call; none when there is none.
  std::shared_ptr<const ObasanData> Get() const;
  // The same draw from the caller's generator, so that a test can seed it.
  template <std::uniform_random_bit_generator G>
  std::shared_ptr<const ObasanData> Get(G& generator) const {
    if (obasanDatas.empty()) return nullptr;
    std::uniform_int_distribution<size_t> pick(0, obasanDatas.size() - 1);
    return obasanDatas[pick(generator)];
  }
  // The obasan with the id, or none; a doubled id throws std::logic_error.
  std::shared_ptr<const ObasanData> Get(int32_t id) const;
  // The asset's own list.
  const std::vector<std::shared_ptr<const ObasanData>>& ObasanDatas() const { return obasanDatas; }

 private:
  friend void from_json(const nlohmann::json& j, ObasanDataList& out);

  std::vector<std::shared_ptr<const ObasanData>> obasanDatas;
};

}  // namespace Game::System::Data
