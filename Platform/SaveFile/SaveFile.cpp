/*
 * Stores and loads whole files, turning each failure into a SaveError that the caller gets back. A
 * write is sealed if the settings ask for it, checked against the size limit, then queued on the
 * writer or written atomically on the spot. A read runs the other way: it waits for queued writes,
 * fetches the raw bytes under the same limit and opens the seal. The operations that look at or
 * change files on disk call Settle first, so they act on the state after earlier queued writes.
 */
#include "Platform/SaveFile/SaveFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Platform/Engine/Device/AtomicFile.h"
#include "Platform/SaveFile/SaveCipher.h"

namespace savefile {

namespace {

// Whatever the file system shows must include the writes queued before.
void Settle(const SaveSettings& settings) {
  if (settings.writer) settings.writer->Drain();
}

SaveError IoError(const std::filesystem::path& file, const std::string& reason) {
  return {SaveErrorCode::Io, file.string() + ": " + reason};
}

SaveError TooLarge(const std::filesystem::path& file, size_t limit) {
  return {SaveErrorCode::TooLarge, file.string() + ": more than " + std::to_string(limit) + " bytes"};
}

// Closes the descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  // A failed open leaves -1 here, which must not be closed. Copying is deleted because two owners
  // would close the same number twice.
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::filesystem::path SaveFile::FullPath(std::string_view path, const SaveSettings& settings) {
  // With operator/ an absolute path replaces the base folder instead of being appended to it.
  return settings.baseDirectory / std::filesystem::path(path);
}

std::string SaveFile::TempPath(std::string_view path) { return std::string(path) + ".tmp"; }

SaveError SaveFile::WriteRaw(std::string_view bytes, std::string_view path, const SaveSettings& settings) {
  std::string sealed;
  // Views either the caller's bytes or the sealed buffer, so the limit below is checked against
  // the size that would really be stored, IV and padding included.
  std::string_view out = bytes;
  if (settings.encryption == SaveEncryption::Aes) {
    if (auto error = SaveCipher::Seal(bytes, settings.password, sealed)) return error;
    out = sealed;
  }
  // The reader would refuse it: the file on disk stays as it is.
  if (out.size() > settings.maxFileSize) return TooLarge(FullPath(path, settings), settings.maxFileSize);
  if (settings.writer) {
    // The writer gets a string of its own, because bytes is only a view and the caller's buffer
    // may be gone by the time the queued write runs. After the move out must not be used again.
    settings.writer->Write(FullPath(path, settings),
                           settings.encryption == SaveEncryption::Aes ? std::move(sealed) : std::string(bytes));
    return {};
  }
  std::string reason;
  if (!engine::AtomicFile::Write(FullPath(path, settings), out, reason)) return {SaveErrorCode::Io, reason};
  return {};
}

SaveError SaveFile::ReadRaw(std::string_view path, const SaveSettings& settings, std::string& bytes) {
  Settle(settings);
  const auto file = FullPath(path, settings);
  std::error_code ec;
  // The error_code overloads report trouble as false instead of throwing. The second question
  // tells a folder or device at the path (Io) from nothing there (NotFound).
  if (!std::filesystem::is_regular_file(file, ec)) {
    if (std::filesystem::exists(file, ec)) return IoError(file, "not a regular file");
    return {SaveErrorCode::NotFound, file.string() + ": no such file"};
  }
  // Reading and decrypting go into locals, so on an error the caller's bytes keep their old
  // content.
  std::string raw;
  auto error = settings.readFile ? settings.readFile(file, settings.maxFileSize, raw)
                                 : ReadFile(file, settings.maxFileSize, raw);
  if (error) return error;
  if (settings.encryption != SaveEncryption::Aes) {
    bytes = std::move(raw);
    return {};
  }
  std::string body;
  if ((error = SaveCipher::Open(raw, settings.password, body))) {
    // SaveCipher is given bytes and no path, so the file's name is added here.
    error.message = file.string() + ": " + error.message;
    return error;
  }
  bytes = std::move(body);
  return {};
}

SaveError SaveFile::ReadFile(const std::filesystem::path& file, size_t limit, std::string& bytes) {
  // Non-blocking, so that a pipe planted at the path cannot stall the game.
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.Get() < 0) return IoError(file, std::strerror(errno));
  struct stat info{};
  // Asks about the open descriptor, not the path, so the answer holds for the very file that is
  // read even if the path is replaced meanwhile.
  if (::fstat(fd.Get(), &info) != 0) return IoError(file, std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return IoError(file, "not a regular file");
  if (static_cast<unsigned long long>(info.st_size) > limit) return TooLarge(file, limit);
  std::string out;
  out.reserve(static_cast<size_t>(info.st_size));
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
    if (n < 0) {
      // A signal interrupted the call before it read anything; the read is simply repeated.
      if (errno == EINTR) continue;
      return IoError(file, std::string("read: ") + std::strerror(errno));
    }
    if (n == 0) break;
    // The size from fstat was only a first check: a file that grows while it is read is still
    // stopped before out passes the limit.
    if (out.size() + static_cast<size_t>(n) > limit) return TooLarge(file, limit);
    out.append(buffer, static_cast<size_t>(n));
  }
  bytes = std::move(out);
  return {};
}

bool SaveFile::Exists(std::string_view path, const SaveSettings& settings) {
  Settle(settings);
  std::error_code ec;
  return std::filesystem::is_regular_file(FullPath(path, settings), ec);
}

SaveError SaveFile::Delete(std::string_view path, const SaveSettings& settings) {
  Settle(settings);
  // remove does not set ec for a file that is absent, so only real failures end the loop. If the
  // first removal fails, the temporary file is not tried.
  for (const auto& file : {FullPath(path, settings), FullPath(TempPath(path), settings)}) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    if (ec) return IoError(file, ec.message());
  }
  return {};
}

int SaveFile::RemoveLeftovers(std::string_view path, const SaveSettings& settings) {
  Settle(settings);
  return engine::AtomicFile::RemoveLeftovers(FullPath(path, settings));
}

SaveError SaveFile::Rename(std::string_view from, std::string_view to, const SaveSettings& settings) {
  Settle(settings);
  const auto target = FullPath(to, settings);
  std::error_code ec;
  std::filesystem::rename(FullPath(from, settings), target, ec);
  // The message names the target even when the trouble lies with the source, such as a missing
  // file.
  if (ec) return IoError(target, ec.message());
  return {};
}

SaveError SaveFile::Copy(std::string_view from, std::string_view to, const SaveSettings& settings) {
  Settle(settings);
  const auto target = FullPath(to, settings);
  std::error_code ec;
  // With copy_options::none an existing target is reported through ec and left as it was.
  std::filesystem::copy_file(FullPath(from, settings), target, std::filesystem::copy_options::none, ec);
  if (ec) return IoError(target, ec.message());
  return {};
}

}  // namespace savefile
