#pragma once

#include <cstdint>
#include <vector>

#include "Application/Scripts/Game/System/Cache/Local/User.h"
#include "Application/Scripts/Game/System/Data/OjisanDataList.h"

namespace Game::System::Data {

// Releasing characters by angry count, done alike wherever the count is checked.
class OjisanRelease {
 public:
  // Appends to the record, in catalogue order, the ids that its angry count has reached and it
  // does not hold yet, and sets the new-character badge. Returns the appended ids; with none
  // the record is left as it was.
  static std::vector<int32_t> ByCount(Cache::Local::User& user, const OjisanDataList& list);
  // The ids ByCount would append, leaving the record as it is.
  static std::vector<int32_t> Due(const Cache::Local::User& user, const OjisanDataList& list);
};

}  // namespace Game::System::Data
