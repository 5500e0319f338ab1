#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// The small key-value preference store, kept as a JSON file. Integers, floats and texts are
// distinct: reading a key as the wrong kind gives the default. Every change is written at once,
// atomically (a temporary file renamed over the old). An empty or damaged file reads as empty;
// one that cannot be read (not a regular file, larger than kMaxFileSize, a read error) reads as
// empty too and is never written over.
class Preferences {
 public:
  static constexpr size_t kMaxFileSize = size_t{1} << 20;

  explicit Preferences(std::filesystem::path file);
  ~Preferences();

  bool HasKey(std::string_view key) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // False (and a log line) when the file could not be written; the values stay in memory.
  bool Save() const;
  const std::filesystem::path& File() const { return file_; }

 private:
  void Load() const;
  const nlohmann::json* Find(std::string_view key) const;
  void Put(std::string_view key, nlohmann::json value);

  std::filesystem::path file_;
  mutable std::unique_ptr<nlohmann::json> values_;  // none until first read
  mutable bool unreadable_ = false;
};

}  // namespace engine
