#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Whole-file writes that never leave a half-written file: the bytes go to a new file in the
// path's folder, made without a name where the file system allows it (mode 0600), are flushed
// to disk, given a name no one can guess (the path plus ".tmp-" and six random characters)
// and renamed over the path in one step, and the folder is flushed after the rename. Missing
// folders are made. On failure the old file is untouched, the temporary file is removed, and
// the reason is given in error. A folder flush that fails is logged: the new file is in place,
// but a power cut may still bring the old one back.
class AtomicFile {
 public:
  static bool Write(const std::filesystem::path& path, std::string_view bytes, std::string& error);
  // The pattern of the temporary file's name; the Xs become random characters.
  static std::filesystem::path TempPath(const std::filesystem::path& path);
  // Whether name is the name of one of path's temporary files: path's file name, ".tmp-" and
  // six letters or digits.
  static bool IsTempName(std::string_view name, const std::filesystem::path& path);
  // Removes what writes of path cut off by a kill left beside it: the regular files of this
  // user under a temporary file's name. Links (never followed), folders, other users' files and
  // every other name stay, and so does a folder that is itself a link. The number removed.
  static int RemoveLeftovers(const std::filesystem::path& path);
};

}  // namespace engine
