#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Paths joined with "/" and directory handling.
class DirUtils {
 public:
  // The non-empty parts joined with "/"; parts are not trimmed, so "a/" then "b" gives "a//b".
  static std::string Concat(std::span<const std::string_view> dirs);
  static std::string Concat(std::initializer_list<std::string_view> dirs);
  // Creates the directory with its missing parents; none when it was already there. File
  // system errors are thrown as std::filesystem::filesystem_error.
  static std::optional<std::filesystem::path> Create(const std::filesystem::path& path_);
  // Deletes every file in the tree, read-only ones too; the directories stay, empty.
  static void DeleteAll(const std::filesystem::path& path_);
};
