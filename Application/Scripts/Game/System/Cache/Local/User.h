#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Cache::Local {

// The player's saved record. Field order is the order of the keys in the saved JSON body,
// which files of earlier runs already follow. The constructor gives the empty record (every
// number 0, every flag false, no list); Init gives a new player's.
class User {
 public:
  // The first character ids every player has.
  static constexpr int32_t kStarterOjisan[] = {1, 2};

  int32_t SelectedOjisan = 0;
  int32_t SelectedType = 0;
  int32_t SelectedRow = 0;
  int32_t AngryCount = 0;
  int32_t ReadFireCount = 0;
  std::optional<std::vector<int32_t>> ReleaseOjisanList;
  bool IsBigObasan = false;
  bool IsObasan = false;
  // The record's and the file's own spelling.
  bool HitFiexd = false;
  bool NewFlag = false;
  int32_t ReadAngryCount = 0;
  bool IsDataMigration = false;

  void Init();
  // False when there is no list.
  bool IsReleaseOjisan(int32_t id) const;
  // One more finished game; stays at the 32-bit maximum instead of wrapping.
  void AddAngryCount();
  // Makes a record from a damaged or foreign file safe for every screen: no list becomes the
  // starter list, a grid-size or cast-type choice out of range becomes the new-player value,
  // a count below zero becomes zero.
  // True when something changed.
  bool Repair();

  bool operator==(const User&) const = default;
};

}  // namespace Cache::Local
