#include "Platform/Engine/Device/AtomicFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "Platform/Engine/Log.h"

namespace engine {

namespace {

constexpr std::string_view kTempMark = ".tmp-";
constexpr size_t kRandomLength = 6;
constexpr std::string_view kRandomCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

bool WriteAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// The temporary file's name with its Xs drawn anew.
std::string RandomTempName(const std::filesystem::path& path) {
  std::random_device random;
  std::uniform_int_distribution<size_t> pick(0, kRandomCharacters.size() - 1);
  std::string name = AtomicFile::TempPath(path).string();
  for (size_t i = name.size() - kRandomLength; i < name.size(); ++i) name[i] = kRandomCharacters[pick(random)];
  return name;
}

// Flushes the folder that holds a rename; a failure is only logged, since the file is in place.
void FlushFolder(const std::filesystem::path& path) {
  const auto folder = FolderOf(path);
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0 || ::fsync(dir) != 0) {
    Log::Warning(folder.string() + ": folder not flushed after saving " + path.filename().string() + ": " +
                 std::strerror(errno) + "; a power cut now may bring the older file back");
  }
  if (dir >= 0) ::close(dir);
}

// Closes the descriptor on every way out.
struct Closer {
  int fd = -1;
  ~Closer() {
    if (fd >= 0) ::close(fd);
  }
};

// The written file, still without a name, gets a fresh temporary one: false with errno when
// linking fails for a reason other than the name being taken.
bool LinkUnnamed(int fd, const std::filesystem::path& path, std::string& tmp) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  for (int attempt = 0; attempt < 100; ++attempt) {
    tmp = RandomTempName(path);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, tmp.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno != EEXIST) return false;
  }
  return false;
}

// The write through a file without a name: a kill before the link leaves nothing behind.
// False with unnamed set when the file system cannot make such a file, so the named way runs.
bool WriteUnnamed(const std::filesystem::path& path, std::string_view bytes, std::string& error, bool& unnamed) {
  unnamed = false;
  // Until it has a name of its own, the file goes by the pattern of its name.
  const std::string subject = AtomicFile::TempPath(path).string();
  Closer file{::open(FolderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600)};
  if (file.fd < 0) {
    unnamed = errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL || errno == ENOENT;
    error = subject + ": open: " + std::strerror(errno);
    return false;
  }
  auto fail = [&](const char* what, int code) {
    error = subject + ": " + what + ": " + std::strerror(code);
    return false;
  };
  if (!WriteAll(file.fd, bytes)) return fail("write", errno);
  if (::fsync(file.fd) != 0) return fail("fsync", errno);
  std::string tmp;
  if (!LinkUnnamed(file.fd, path, tmp)) {
    // Without /proc the file cannot be given a name; the named way still can.
    unnamed = errno == ENOENT || errno == EACCES || errno == EPERM;
    return fail("link", errno);
  }
  const int closed = ::close(file.fd);
  const int closeError = errno;
  file.fd = -1;
  if (closed != 0 || ::rename(tmp.c_str(), path.c_str()) != 0) {
    const int code = closed != 0 ? closeError : errno;
    ::unlink(tmp.c_str());
    return fail(closed != 0 ? "close" : "rename", code);
  }
  return true;
}

// The write through a named temporary file, where files without a name cannot be made.
bool WriteNamed(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
  // A new file under a name no one can guess, made with O_EXCL: nothing planted at a
  // predictable name, a link least of all, is ever opened for writing.
  std::string tmp = AtomicFile::TempPath(path).string();
  int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) {
    error = tmp + ": open: " + std::strerror(errno);
    return false;
  }
  // errno is taken at the failing call, before close or unlink can change it.
  auto fail = [&](const char* what, int code) {
    error = tmp + ": " + what + ": " + std::strerror(code);
    if (fd >= 0) ::close(fd);
    ::unlink(tmp.c_str());
    return false;
  };
  if (!WriteAll(fd, bytes)) return fail("write", errno);
  if (::fsync(fd) != 0) return fail("fsync", errno);
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return fail("close", errno);
  if (::rename(tmp.c_str(), path.c_str()) != 0) return fail("rename", errno);
  return true;
}

}  // namespace

std::filesystem::path AtomicFile::TempPath(const std::filesystem::path& path) {
  auto tmp = path;
  tmp += std::string(kTempMark) + std::string(kRandomLength, 'X');
  return tmp;
}

bool AtomicFile::IsTempName(std::string_view name, const std::filesystem::path& path) {
  const std::string prefix = path.filename().string() + std::string(kTempMark);
  if (name.size() != prefix.size() + kRandomLength || !name.starts_with(prefix)) return false;
  return name.substr(prefix.size()).find_first_not_of(kRandomCharacters) == std::string_view::npos;
}

int AtomicFile::RemoveLeftovers(const std::filesystem::path& path) {
  const int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dir < 0) return 0;
  // The listing reads through its own descriptor; the checks and removals go by the folder's.
  std::unique_ptr<DIR, int (*)(DIR*)> listing(::fdopendir(::dup(dir)), &::closedir);
  int removed = 0;
  while (listing) {
    const dirent* entry = ::readdir(listing.get());
    if (!entry) break;
    if (!IsTempName(entry->d_name, path)) continue;
    struct stat info{};
    if (::fstatat(dir, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) continue;
    if (::unlinkat(dir, entry->d_name, 0) == 0) ++removed;
  }
  ::close(dir);
  return removed;
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) {
    error = path.parent_path().string() + ": " + ec.message();
    return false;
  }
  bool unnamed = false;
  if (!WriteUnnamed(path, bytes, error, unnamed) && (!unnamed || !WriteNamed(path, bytes, error))) return false;
  // The rename lives in the folder: flush it too, or a power cut may bring the old file back.
  FlushFolder(path);
  return true;
}

}  // namespace engine
