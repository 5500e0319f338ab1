/*
 * Loads the ojisan catalogue and answers lookups and unlock questions on it. Both unlock queries
 * share UnlocksAt; they differ in order and in whether ids already held are left out.
 */
#include "Application/Scripts/Game/System/Data/OjisanDataList.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "Application/Scripts/Game/System/Data/DataJson.h"

namespace Game::System::Data {

std::vector<std::shared_ptr<const OjisanData>> OjisanDataList::OjisanDatas() const {
  auto sorted = ojisanDatas;
  // Sorting a copy of the pointers leaves the asset's order for CanReleaseList.
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->sortNo < b->sortNo; });
  return sorted;
}

std::shared_ptr<const OjisanData> OjisanDataList::Get(int32_t id) const {
  std::shared_ptr<const OjisanData> found;
  for (const auto& ojisan : ojisanDatas) {
    if (ojisan->id != id) continue;
    if (found) throw std::logic_error("OjisanDataList: more than one ojisan has the id " + std::to_string(id));
    found = ojisan;
  }
  return found;
}

std::vector<int32_t> OjisanDataList::CanReleaseList(int32_t cryCount, const std::vector<int32_t>& releaseList) const {
  // Seeding the set with the held ids lets one insert reject both held and repeated ids.
  std::unordered_set<int32_t> seen(releaseList.begin(), releaseList.end());
  std::vector<int32_t> ids;
  for (const auto& ojisan : ojisanDatas) {
    if (UnlocksAt(*ojisan, cryCount) && seen.insert(ojisan->id).second) ids.push_back(ojisan->id);
  }
  return ids;
}

// Takes no held list, so ids already released are included.
std::vector<int32_t> OjisanDataList::CanReleseOjisans(int32_t cryCount) const {
  std::vector<int32_t> ids;
  for (const auto& ojisan : OjisanDatas()) {
    if (UnlocksAt(*ojisan, cryCount)) ids.push_back(ojisan->id);
  }
  return ids;
}

bool OjisanDataList::UnlocksAt(const OjisanData& ojisan, int32_t cryCount) {
  // The threshold is inclusive: countAngry 10 unlocks at 10, not at 9. Other open types never
  // unlock by count.
  return ojisan.openType == AppConst::OpenType::CountAngry && ojisan.countAngry <= cryCount;
}

void from_json(const nlohmann::json& j, OjisanDataList& out) {
  DataJson::RequireObject(j, "OjisanDataList");
  std::vector<OjisanData> records;
  DataJson::Field(j, "ojisanDatas", records);
  // Replaces the list only once every record has parsed.
  out.ojisanDatas.clear();
  for (auto& record : records) out.ojisanDatas.push_back(std::make_shared<const OjisanData>(std::move(record)));
}

}  // namespace Game::System::Data
