/*
 * Turns the asset's array into shared read-only records and looks them up at random or by id.
 */
#include "Application/Scripts/Game/System/Data/ObasanDataList.h"

#include <stdexcept>

#include "Application/Scripts/Game/System/Data/DataJson.h"

namespace Game::System::Data {

std::shared_ptr<const ObasanData> ObasanDataList::Get() const {
  std::mt19937 generator(std::random_device{}());
  // An lvalue generator selects the template overload, not the id lookup.
  return Get(generator);
}

std::shared_ptr<const ObasanData> ObasanDataList::Get(int32_t id) const {
  std::shared_ptr<const ObasanData> found;
  for (const auto& obasan : obasanDatas) {
    if (obasan->id != id) continue;
    // The scan continues after a match so that a second one is noticed.
    if (found) throw std::logic_error("ObasanDataList: more than one obasan has the id " + std::to_string(id));
    found = obasan;
  }
  return found;
}

void from_json(const nlohmann::json& j, ObasanDataList& out) {
  DataJson::RequireObject(j, "ObasanDataList");
  // Parsing into a local first leaves the old list intact if a record throws.
  std::vector<ObasanData> records;
  DataJson::Field(j, "obasanDatas", records);
  out.obasanDatas.clear();
  for (auto& record : records) out.obasanDatas.push_back(std::make_shared<const ObasanData>(std::move(record)));
}

}  // namespace Game::System::Data
