#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Whole-file writes that never leave a half-written file: the bytes go to a new file beside
// the path, named the path plus ".tmp-" and six random characters and created exclusively
// (mode 0600), are flushed to disk, then renamed over the path in one step, and the folder is
// flushed after the rename. Missing folders are made. On failure the old file is untouched,
// the temporary file is removed, and the reason is given in error.
class AtomicFile {
 public:
  static bool Write(const std::filesystem::path& path, std::string_view bytes, std::string& error);
  // The pattern of the temporary file's name; the Xs become random characters.
  static std::filesystem::path TempPath(const std::filesystem::path& path);
};

}  // namespace engine
