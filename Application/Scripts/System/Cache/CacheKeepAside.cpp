/*
 * Sets a stored file aside by renaming or copying it to a time-stamped name that FreeName has
 * found unused, using the caller's save settings throughout.
 */
#include "Application/Scripts/System/Cache/CacheKeepAside.h"

#include <chrono>
#include <ctime>

#include "Platform/SaveFile/SaveFile.h"

std::string CacheKeepAside::FreeName(std::string_view path, const savefile::SaveSettings& options) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  const std::string base = std::string(path) + ".damaged-" + stamp;
  std::string name = base;
  // Files set aside from one path within the same second share a stamp, so the second gets "-2"
  // and the third "-3".
  for (int n = 2; savefile::SaveFile::Exists(name, options); ++n) {
    name = base + "-" + std::to_string(n);
  }
  return name;
}

std::optional<std::string> CacheKeepAside::Move(std::string_view path, const savefile::SaveSettings& options) {
  const std::string name = FreeName(path, options);
  // Rename returns an error when it fails, so a true result here means nothing was moved.
  if (savefile::SaveFile::Rename(path, name, options)) return std::nullopt;
  return name;
}

std::optional<std::string> CacheKeepAside::Copy(std::string_view path, const savefile::SaveSettings& options) {
  const std::string name = FreeName(path, options);
  if (savefile::SaveFile::Copy(path, name, options)) return std::nullopt;
  return name;
}
