#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Reads a content JSON file whose top level is an object with "kind" equal to the expected
// kind. On failure gives nothing and a one-line reason that names the file. Arrays and objects
// nested deeper than kMaxDepth are refused, so that the loaders, which walk templates and
// their children recursively, never run out of stack.
class JsonFile {
 public:
  // The game's deepest template is a dozen levels of JSON.
  static constexpr size_t kMaxDepth = 128;

  static std::optional<nlohmann::json> Read(const std::filesystem::path& file, std::string_view kind, std::string& error);
  static std::optional<nlohmann::json> Parse(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
