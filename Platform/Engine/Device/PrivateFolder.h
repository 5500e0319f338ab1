#pragma once

#include <filesystem>
#include <string>

namespace engine {

// A folder in a shared place (the temp folder) that only this user may enter, so that no one
// else can plant files or links in it. Ensure makes it with mode 0700, or accepts one that is
// a real folder (not a link) owned by this user and takes group and other access away from it;
// a folder owned by someone else is refused.
class PrivateFolder {
 public:
  static bool Ensure(const std::filesystem::path& folder, std::string& error);
  // name + "-" + this user's id, in the system's temp folder.
  static std::filesystem::path InTemp(const std::string& name);
};

}  // namespace engine
