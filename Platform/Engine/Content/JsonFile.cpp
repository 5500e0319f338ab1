/*
 * Loads JSON files and turns each failure into a reason instead of an exception. Read builds on
 * Parse, adding the check of "kind", so its callers get an object of the kind they asked for.
 */
#include "Platform/Engine/Content/JsonFile.h"

#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Without a stack of its own: the point is to refuse what a recursive walk would choke on.
bool NestedDeeperThan(const nlohmann::json& root, size_t limit) {
  // The root counts as level 1 and plain values are not counted: {"a": [1]} is two levels deep.
  std::vector<std::pair<const nlohmann::json*, size_t>> pending{{&root, 1}};
  while (!pending.empty()) {
    auto [value, depth] = pending.back();
    pending.pop_back();
    if (!value->is_structured()) continue;
    if (depth > limit) return true;
    for (const auto& item : *value) pending.push_back({&item, depth + 1});
  }
  return false;
}

}  // namespace

std::optional<nlohmann::json> JsonFile::Parse(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot be opened";
    return std::nullopt;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  // The last argument turns exceptions off; bad input comes back as a discarded value.
  auto json = nlohmann::json::parse(buffer.str(), nullptr, false);
  if (json.is_discarded()) {
    error = file.string() + ": not valid JSON (malformed or truncated)";
    return std::nullopt;
  }
  if (NestedDeeperThan(json, kMaxDepth)) {
    error = file.string() + ": nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return std::nullopt;
  }
  return json;
}

std::optional<nlohmann::json> JsonFile::Read(const std::filesystem::path& file, std::string_view kind, std::string& error) {
  auto json = Parse(file, error);
  if (!json) return std::nullopt;
  // The order matters: "kind" may be looked up only once the value is known to be an object that
  // contains it.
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
