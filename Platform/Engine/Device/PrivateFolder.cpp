/*
 * Names a per-user folder in the temp folder and makes it private, creating it first and
 * inspecting what is there only when mkdir reports that the name is taken.
 */
#include "Platform/Engine/Device/PrivateFolder.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

std::filesystem::path PrivateFolder::InTemp(const std::string& name) {
  std::error_code ec;
  auto temp = std::filesystem::temp_directory_path(ec);
  if (ec) temp = "/tmp";
  return temp / (name + "-" + std::to_string(::geteuid()));
}

bool PrivateFolder::Ensure(const std::filesystem::path& folder, std::string& error) {
  if (::mkdir(folder.c_str(), 0700) == 0) return true;
  if (errno != EEXIST) {
    error = folder.string() + ": " + std::strerror(errno);
    return false;
  }
  struct stat info{};
  // lstat describes the entry itself; stat would follow a link and judge its target instead.
  if (::lstat(folder.c_str(), &info) != 0) {
    error = folder.string() + ": " + std::strerror(errno);
    return false;
  }
  if (!S_ISDIR(info.st_mode)) {
    error = folder.string() + ": not a folder of its own (a link or a file is there)";
    return false;
  }
  if (info.st_uid != ::geteuid()) {
    error = folder.string() + ": owned by another user";
    return false;
  }
  // 077 selects the group and other bits: 0755 leaves 055 and is changed, 0700 leaves 0 and needs
  // no chmod.
  if ((info.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) {
    error = folder.string() + ": cannot be made private: " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace engine
