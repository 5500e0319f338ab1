/*
 * Creates a uniquely named folder under the system's temporary path and deletes it with its
 * contents on destruction.
 */
#include "Tests/Support/TempDir.h"

#include <stdexcept>
#include <string>
#include <unistd.h>

namespace testing_support {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tallywick-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // Tests may have taken permissions away, and a folder must be readable and writable to be
  // emptied. The error code keeps the destructor from throwing.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  for (auto& entry : std::filesystem::recursive_directory_iterator(path_, ec)) {
    // A link's mode would be its target's, which may lie outside the folder.
    if (entry.is_symlink(ec)) continue;
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  }
  std::filesystem::remove_all(path_, ec);
}

}  // namespace testing_support
