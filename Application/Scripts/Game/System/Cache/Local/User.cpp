#include "Application/Scripts/Game/System/Cache/Local/User.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <unordered_set>

#include "Application/Scripts/Game/System/App/AppConst/AppConst.h"

namespace Cache::Local {

void User::Init() {
  *this = User{};
  SelectedOjisan = 1;
  SelectedRow = 1;
  ReleaseOjisanList.emplace(std::begin(kStarterOjisan), std::end(kStarterOjisan));
}

bool User::IsReleaseOjisan(int32_t id) const {
  // The optional is tested first, since dereferencing an empty one is undefined.
  return ReleaseOjisanList && std::find(ReleaseOjisanList->begin(), ReleaseOjisanList->end(), id) != ReleaseOjisanList->end();
}

void User::AddAngryCount() {
  // The test comes before the increment because signed overflow is undefined.
  if (AngryCount < std::numeric_limits<int32_t>::max()) ++AngryCount;
}

bool User::Repair() {
  bool changed = false;
  if (!ReleaseOjisanList) {
    ReleaseOjisanList.emplace(std::begin(kStarterOjisan), std::end(kStarterOjisan));
    changed = true;
  }
  // Each character is released once; a list that repeats ids keeps the first of each.
  std::unordered_set<int32_t> seen;
  auto& list = *ReleaseOjisanList;
  auto kept = std::remove_if(list.begin(), list.end(), [&seen](int32_t id) { return !seen.insert(id).second; });
  if (kept != list.end()) {
    list.erase(kept, list.end());
    changed = true;
  }
  if (SelectedRow < 0 || SelectedRow >= static_cast<int32_t>(AppConst::GridSizes.size())) {
    SelectedRow = 1;
    changed = true;
  }
  // A count below zero (a foreign record, an older version's preferences) would make every
  // "more to go" and every addition to it wrong.
  for (int32_t* count : {&AngryCount, &ReadFireCount, &ReadAngryCount}) {
    if (*count < 0) {
      *count = 0;
      changed = true;
    }
  }
  // 0 is the selected character everywhere, 1 a mixed cast.
  if (SelectedType != 0 && SelectedType != 1) {
    SelectedType = 0;
    changed = true;
  }
  return changed;
}

}  // namespace Cache::Local
