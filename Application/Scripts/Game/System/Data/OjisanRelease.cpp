/*
 * Due asks the catalogue which ids the record's angry count has newly reached, and ByCount writes
 * that same answer into the record.
 */
#include "Application/Scripts/Game/System/Data/OjisanRelease.h"

namespace Game::System::Data {

std::vector<int32_t> OjisanRelease::Due(const Cache::Local::User& user, const OjisanDataList& list) {
  return list.CanReleaseList(user.AngryCount, user.ReleaseOjisanList.value_or(std::vector<int32_t>{}));
}

std::vector<int32_t> OjisanRelease::ByCount(Cache::Local::User& user, const OjisanDataList& list) {
  std::vector<int32_t> ids = Due(user, list);
  if (ids.empty()) return ids;
  user.NewFlag = true;
  // Due reads an absent list as empty; here it has to exist before the insert.
  if (!user.ReleaseOjisanList) user.ReleaseOjisanList.emplace();
  user.ReleaseOjisanList->insert(user.ReleaseOjisanList->end(), ids.begin(), ids.end());
  return ids;
}

}  // namespace Game::System::Data
