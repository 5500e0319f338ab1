/*
 * Replaces a file's contents in one step. The bytes go to a temporary file beside the target, are
 * flushed to disk, and the temporary is then renamed over the target. Until that rename the old
 * file is untouched, so a failure before it leaves the old contents readable.
 */
#include "Platform/Engine/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace engine {

// The suffix goes after the whole name, so a.json gives a.json.tmp in the same folder; rename
// needs both on one file system.
std::filesystem::path AtomicFile::TempPath(const std::filesystem::path& path) {
  auto tmp = path;
  tmp += ".tmp";
  return tmp;
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) {
    error = path.parent_path().string() + ": " + ec.message();
    return false;
  }
  const auto tmp = TempPath(path);
  auto fail = [&](const char* what) {
    error = tmp.string() + ": " + what + ": " + std::strerror(errno);
    ::unlink(tmp.c_str());
    return false;
  };
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = tmp.string() + ": open: " + std::strerror(errno);
    return false;
  }
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    // A write may take fewer bytes than asked, so the loop moves on by n until none are left.
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return fail("write");
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  // The data must reach the disk before the rename, or a power cut could leave the final name on
  // an incomplete file.
  if (::fsync(fd) != 0) {
    ::close(fd);
    return fail("fsync");
  }
  if (::close(fd) != 0) return fail("close");
  if (::rename(tmp.c_str(), path.c_str()) != 0) return fail("rename");
  // The rename lives in the folder: flush it too, or a power cut may bring the old file back.
  const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace engine
