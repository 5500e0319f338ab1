#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The files the game reads or appends to, whatever may have been put at their paths: each is
// opened without blocking, so a pipe or a device there cannot stall the game, and used only
// when it is a regular file. Errors name the file and the reason.
class RegularFile {
 public:
  enum class Result { Done, Missing, Failed };

  // The whole file, at most limit bytes.
  static Result Read(const std::filesystem::path& file, size_t limit, std::string& bytes, std::string& error);
  // Appends text to the file, made if missing, never through a link, and kept the user's alone
  // (0600, an older file's wider mode taken back).
  static Result Append(const std::filesystem::path& file, std::string_view text, std::string& error);
};

}  // namespace engine
