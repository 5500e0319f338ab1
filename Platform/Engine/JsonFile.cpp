/*
 * Loads JSON from disk, reporting failure as an empty optional plus a message that begins with the
 * file path. Read builds on Parse and hands the document on only when its top-level "kind" matches
 * the one asked for.
 */
#include "Platform/Engine/JsonFile.h"

#include <fstream>
#include <sstream>

namespace engine {

std::optional<nlohmann::json> JsonFile::Parse(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot be opened";
    return std::nullopt;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  // With false as the third argument, malformed input comes back as a discarded value instead of
  // an exception.
  auto json = nlohmann::json::parse(buffer.str(), nullptr, false);
  if (json.is_discarded()) {
    error = file.string() + ": not valid JSON (malformed or truncated)";
    return std::nullopt;
  }
  return json;
}

std::optional<nlohmann::json> JsonFile::Read(const std::filesystem::path& file, std::string_view kind, std::string& error) {
  auto json = Parse(file, error);
  if (!json) return std::nullopt;
  // The order matters: on a mutable object, operator[] would insert a missing key, so contains has
  // to pass first.
  if (!json->is_object() || !json->contains("kind") || !(*json)["kind"].is_string()) {
    error = file.string() + ": no \"kind\" at the top level";
    return std::nullopt;
  }
  const auto& actual = (*json)["kind"].get_ref<const std::string&>();
  if (actual != kind) {
    error = file.string() + ": is a " + actual + ", not a " + std::string(kind);
    return std::nullopt;
  }
  return json;
}

}  // namespace engine
