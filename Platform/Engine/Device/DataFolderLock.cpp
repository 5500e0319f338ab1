/*
 * Holds an exclusive flock on a file in the data folder for as long as fd_ stays open. Acquire
 * works on a local descriptor and stores it only once locked, so a failed call leaves an earlier
 * lock in place.
 */
#include "Platform/Engine/Device/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

DataFolderLock::Outcome DataFolderLock::Acquire(const std::filesystem::path& folder, std::string& error) {
  std::error_code ec;
  // The result is not checked here: if the folder is unusable, the open below fails and gives the
  // reason.
  std::filesystem::create_directories(folder, ec);
  const auto file = folder / FileName;
  // Not through a link, and without blocking on a pipe planted at the name.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd < 0) {
    error = file.string() + ": " + std::strerror(errno);
    return Outcome::Failed;
  }
  struct stat info{};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = file.string() + ": not a regular file";
    ::close(fd);
    return Outcome::Failed;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, since close may change errno.
    const int code = errno;
    ::close(fd);
    if (code == EWOULDBLOCK) return Outcome::Taken;
    error = file.string() + ": lock: " + std::strerror(code);
    return Outcome::Failed;
  }
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
  return Outcome::Held;
}

}  // namespace engine
