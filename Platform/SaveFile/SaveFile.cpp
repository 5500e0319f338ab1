#include "Platform/SaveFile/SaveFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "Platform/Engine/AtomicFile.h"
#include "Platform/SaveFile/SaveCipher.h"

namespace savefile {

namespace {

SaveError IoError(const std::filesystem::path& file, const std::string& reason) {
  return {SaveErrorCode::Io, file.string() + ": " + reason};
}

}  // namespace

std::filesystem::path SaveFile::FullPath(std::string_view path, const SaveSettings& settings) {
  return settings.baseDirectory / std::filesystem::path(path);
}

std::string SaveFile::TempPath(std::string_view path) { return std::string(path) + ".tmp"; }

SaveError SaveFile::WriteRaw(std::string_view bytes, std::string_view path, const SaveSettings& settings) {
  std::string sealed;
  std::string_view out = bytes;
  if (settings.encryption == SaveEncryption::Aes) {
    if (auto error = SaveCipher::Seal(bytes, settings.password, sealed)) return error;
    out = sealed;
  }
  std::string reason;
  if (!engine::AtomicFile::Write(FullPath(path, settings), out, reason)) return {SaveErrorCode::Io, reason};
  return {};
}

SaveError SaveFile::ReadRaw(std::string_view path, const SaveSettings& settings, std::string& bytes) {
  const auto file = FullPath(path, settings);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    if (std::filesystem::exists(file, ec)) return IoError(file, "not a regular file");
    return {SaveErrorCode::NotFound, file.string() + ": no such file"};
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) return IoError(file, std::strerror(errno));
  std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return IoError(file, "read failed");
  if (settings.encryption != SaveEncryption::Aes) {
    bytes = std::move(raw);
    return {};
  }
  std::string body;
  if (auto error = SaveCipher::Open(raw, settings.password, body)) {
    error.message = file.string() + ": " + error.message;
    return error;
  }
  bytes = std::move(body);
  return {};
}

bool SaveFile::Exists(std::string_view path, const SaveSettings& settings) {
  std::error_code ec;
  return std::filesystem::is_regular_file(FullPath(path, settings), ec);
}

SaveError SaveFile::Delete(std::string_view path, const SaveSettings& settings) {
  for (const auto& file : {FullPath(path, settings), FullPath(TempPath(path), settings)}) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    if (ec) return IoError(file, ec.message());
  }
  return {};
}

SaveError SaveFile::Rename(std::string_view from, std::string_view to, const SaveSettings& settings) {
  const auto target = FullPath(to, settings);
  std::error_code ec;
  std::filesystem::rename(FullPath(from, settings), target, ec);
  if (ec) return IoError(target, ec.message());
  return {};
}

SaveError SaveFile::Copy(std::string_view from, std::string_view to, const SaveSettings& settings) {
  const auto target = FullPath(to, settings);
  std::error_code ec;
  std::filesystem::copy_file(FullPath(from, settings), target, std::filesystem::copy_options::none, ec);
  if (ec) return IoError(target, ec.message());
  return {};
}

}  // namespace savefile
