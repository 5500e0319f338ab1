#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "Platform/SaveFile/SaveError.h"
#include "Platform/SaveFile/SaveSettings.h"

namespace savefile {

// Whole files under a base folder, encrypted as SaveCipher lays out when the settings ask
// for it. A write goes to a new file beside the path (AtomicFile), is flushed to disk and
// renamed over the file in one step, so the old file stays whole until the new one is
// complete. Errors are values, read errors included.
class SaveFile {
 public:
  // Refuses (TooLarge) bytes that would make a file over settings.maxFileSize.
  static SaveError WriteRaw(std::string_view bytes, std::string_view path, const SaveSettings& settings);
  static SaveError ReadRaw(std::string_view path, const SaveSettings& settings, std::string& bytes);
  static bool Exists(std::string_view path, const SaveSettings& settings);
  // Removes the file and any temporary file a broken save left beside it; none there is fine.
  static SaveError Delete(std::string_view path, const SaveSettings& settings);
  // Removes what writes of the file cut off by a kill left beside it (AtomicFile::RemoveLeftovers);
  // the number removed.
  static int RemoveLeftovers(std::string_view path, const SaveSettings& settings);
  // Replaces to with from in one step.
  static SaveError Rename(std::string_view from, std::string_view to, const SaveSettings& settings);
  // Copies the stored bytes as they are; refuses to replace an existing file.
  static SaveError Copy(std::string_view from, std::string_view to, const SaveSettings& settings);

  // The file system's reader of a whole file, the default of SaveSettings::readFile.
  static SaveError ReadFile(const std::filesystem::path& file, size_t limit, std::string& bytes);

  static std::filesystem::path FullPath(std::string_view path, const SaveSettings& settings);
  // The relative path "<path>.tmp" that an interrupted save of an earlier version of the game
  // may have left; writes make their own temporary names (AtomicFile).
  static std::string TempPath(std::string_view path);
};

}  // namespace savefile
