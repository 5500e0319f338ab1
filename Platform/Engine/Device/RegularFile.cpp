/*
 * Reads or appends to a file through raw descriptors, so that the kind of file can be checked on
 * the very descriptor that is then used. Read and Append both start with Open, and Descriptor
 * closes what it opened on the early returns. Failures come back as a Result, with the path and
 * reason in error.
 */
#include "Platform/Engine/Device/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Closes the descriptor on every way out.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

RegularFile::Result Fail(const std::filesystem::path& file, const std::string& reason, std::string& error) {
  error = file.string() + ": " + reason;
  return RegularFile::Result::Failed;
}

// Opened without blocking, then refused unless regular; errno's reason otherwise.
RegularFile::Result Open(const std::filesystem::path& file, int flags, Descriptor& fd, std::string& error) {
  fd.fd = ::open(file.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0600);
  if (fd.fd < 0) {
    // Copied at once, because building the message may itself change errno.
    const int code = errno;
    error = file.string() + ": " + std::strerror(code);
    return code == ENOENT ? RegularFile::Result::Missing : RegularFile::Result::Failed;
  }
  struct stat info{};
  if (::fstat(fd.fd, &info) != 0) return Fail(file, std::strerror(errno), error);
  if (!S_ISREG(info.st_mode)) return Fail(file, "not a regular file", error);
  return RegularFile::Result::Done;
}

}  // namespace

RegularFile::Result RegularFile::Read(const std::filesystem::path& file, size_t limit, std::string& bytes,
                                      std::string& error) {
  Descriptor fd{-1};
  if (const Result opened = Open(file, O_RDONLY, fd, error); opened != Result::Done) return opened;
  const std::string tooLarge = "more than " + std::to_string(limit) + " bytes";
  struct stat info{};
  // Turns away an oversized file before any of it is read.
  if (::fstat(fd.fd, &info) == 0 && static_cast<unsigned long long>(info.st_size) > limit) return Fail(file, tooLarge, error);
  std::string out;
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd.fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fail(file, std::string("read: ") + std::strerror(errno), error);
    }
    if (n == 0) break;
    // A file that grows while it is read is held to the same limit.
    if (out.size() + static_cast<size_t>(n) > limit) return Fail(file, tooLarge, error);
    out.append(buffer, static_cast<size_t>(n));
  }
  // Handed over only after a complete read, so a failed one leaves the caller's bytes as they
  // were.
  bytes = std::move(out);
  return Result::Done;
}

RegularFile::Result RegularFile::Append(const std::filesystem::path& file, std::string_view text, std::string& error) {
  Descriptor fd{-1};
  const Result opened = Open(file, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW, fd, error);
  // A missing folder is no different from any other failure to append.
  if (opened != Result::Done) return Result::Failed;
  // The mode given to open counts only when the file is created; this narrows one that already
  // existed.
  if (::fchmod(fd.fd, 0600) != 0) return Fail(file, std::string("chmod: ") + std::strerror(errno), error);
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd.fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fail(file, std::string("write: ") + std::strerror(errno), error);
    }
    // write may take fewer bytes than asked: with 10 left and 4 taken, the loop goes on with the
    // last 6.
    p += n;
    left -= static_cast<size_t>(n);
  }
  // Closed by hand because a late write error can show up here, which the destructor would drop.
  // The -1 then keeps the destructor from closing the same number again.
  const int closed = ::close(fd.fd);
  fd.fd = -1;
  if (closed != 0) return Fail(file, std::string("close: ") + std::strerror(errno), error);
  return Result::Done;
}

}  // namespace engine
