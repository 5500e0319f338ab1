/*
 * Keeps the preferences in memory as one JSON object, read from the file at first need and written
 * back whole after a change. The getters go through Find and the setters through Put, and both
 * call Load first. Load also decides whether Save may write at all.
 */
#include "Platform/Engine/Device/Preferences.h"


#include <nlohmann/json.hpp>

#include "Platform/Engine/Device/AtomicFile.h"
#include "Platform/Engine/Device/RegularFile.h"
#include "Platform/Engine/Log.h"

namespace engine {

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {}

Preferences::~Preferences() = default;

void Preferences::Load() const {
  // A non-null values_ means loading was already tried, so it is set before the read: each early
  // return below leaves a usable empty store and the file is not read again.
  if (values_) return;
  values_ = std::make_unique<nlohmann::json>(nlohmann::json::object());
  AtomicFile::RemoveLeftovers(file_);
  std::string text;
  std::string error;
  switch (RegularFile::Read(file_, kMaxFileSize, text, error)) {
    case RegularFile::Result::Missing: return;
    case RegularFile::Result::Failed:
      // It may hold an older version's keys: left as it is.
      unreadable_ = true;
      Log::Warning("preferences " + error + "; starting empty, and the file is not written over in this run");
      return;
    case RegularFile::Result::Done: break;
  }
  if (text.empty()) return;
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    Log::Warning("preferences " + file_.string() + " are damaged; starting empty");
    return;
  }
  *values_ = std::move(json);
}

// The pointer leads into values_, so it holds only until the next change to the store.
const nlohmann::json* Preferences::Find(std::string_view key) const {
  Load();
  auto it = values_->find(key);
  return it == values_->end() ? nullptr : &*it;
}

bool Preferences::HasKey(std::string_view key) const { return Find(key) != nullptr; }

int Preferences::GetInt(std::string_view key, int fallback) const {
  const auto* v = Find(key);
  if (!v || !v->is_number_integer()) return fallback;
  auto n = v->get<int64_t>();
  // A stored 3000000000 is above INT32_MAX (2147483647) and gives the fallback, not a wrapped
  // number.
  if (n < INT32_MIN || n > INT32_MAX) return fallback;
  return static_cast<int>(n);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const auto* v = Find(key);
  return v && v->is_number_float() ? v->get<float>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto* v = Find(key);
  return v && v->is_string() ? v->get<std::string>() : std::string(fallback);
}

void Preferences::Put(std::string_view key, nlohmann::json value) {
  Load();
  (*values_)[std::string(key)] = std::move(value);
  Save();
}

void Preferences::SetInt(std::string_view key, int value) { Put(key, value); }
// A double is dumped with its decimal point, so 2.0f is saved as 2.0 and still counts as a float
// when loaded again.
void Preferences::SetFloat(std::string_view key, float value) { Put(key, static_cast<double>(value)); }
void Preferences::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

void Preferences::DeleteKey(std::string_view key) {
  Load();
  // Deleting a missing key writes nothing.
  if (auto it = values_->find(key); it != values_->end()) {
    values_->erase(it);
    Save();
  }
}

void Preferences::DeleteAll() {
  values_ = std::make_unique<nlohmann::json>(nlohmann::json::object());
  Save();
}

bool Preferences::Save() const {
  Load();
  if (unreadable_) {
    Log::Error("preferences not saved: " + file_.string() + " could not be read and is left as it is");
    return false;
  }
  std::string error;
  if (!AtomicFile::Write(file_, values_->dump(), error)) {
    Log::Error("preferences not saved: " + error);
    return false;
  }
  return true;
}

}  // namespace engine
