#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/SaveFile/SaveSettings.h"

// Keeps a stored file that could not be used under a new name beside it:
// "<path>.damaged-<UTC time>", with "-2", "-3"... when that name is taken.
class CacheKeepAside {
 public:
  // The new relative path, or none when the file system refused.
  static std::optional<std::string> Move(std::string_view path, const savefile::SaveSettings& options);
  static std::optional<std::string> Copy(std::string_view path, const savefile::SaveSettings& options);

 private:
  static std::string FreeName(std::string_view path, const savefile::SaveSettings& options);
};
