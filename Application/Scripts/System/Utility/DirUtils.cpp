/*
 * Joins path parts, and makes or empties directory trees. DeleteAll walks the tree by calling
 * itself for each real subdirectory.
 */
#include "Application/Scripts/System/Utility/DirUtils.h"

#include <vector>

std::string DirUtils::Concat(std::span<const std::string_view> dirs) {
  std::string out;
  bool first = true;
  for (auto part : dirs) {
    if (part.empty()) continue;
    // The flag follows non-empty parts, so "", "a", "b" gives "a/b" with no leading slash.
    if (!first) out += '/';
    out.append(part);
    first = false;
  }
  return out;
}

std::string DirUtils::Concat(std::initializer_list<std::string_view> dirs) {
  return Concat(std::span<const std::string_view>(dirs.begin(), dirs.size()));
}

std::optional<std::filesystem::path> DirUtils::Create(const std::filesystem::path& path_) {
  if (std::filesystem::is_directory(path_)) return std::nullopt;
  std::filesystem::create_directories(path_);
  return path_;
}

void DirUtils::DeleteAll(const std::filesystem::path& path_) {
  if (!std::filesystem::is_directory(path_)) return;
  std::vector<std::filesystem::path> folders;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) {
    // is_directory follows links, so without the second test a link to a directory would have its
    // target emptied; the link itself is removed below.
    if (entry.is_directory() && !entry.is_symlink()) {
      folders.push_back(entry.path());
      continue;
    }
    if (!entry.is_symlink()) {
      // Links are skipped because permissions would change their target.
      std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                   std::filesystem::perm_options::add);
    }
    std::filesystem::remove(entry.path());
  }
  for (const auto& folder : folders) DeleteAll(folder);
}
