#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Preferences;
}

// A group of keys in the engine's preference store: every key is stored as group + "_" + key.
// Integer counters saturate at the 32-bit limits instead of overflowing.
class AppSave {
 public:
  virtual ~AppSave() = default;

  // Stores old + value when the key exists, else value.
  void Add(std::string_view key_, int32_t value);
  void Add(std::string_view key_, float value);
  // Stores old - value when the key exists, else -value.
  void Sub(std::string_view key_, int32_t value);
  void Sub(std::string_view key_, float value);
  void Delete(std::string_view key_);
  // False when the store could not be written.
  bool Save();
  virtual void DeleteAll() = 0;

 protected:
  AppSave() = default;

  virtual std::string GroupKey() const = 0;

  void Set(std::string_view key_, int32_t value);
  void Set(std::string_view key_, float value);
  void Set(std::string_view key_, std::string_view value);
  int32_t Get(std::string_view key_, int32_t default_) const;
  float Get(std::string_view key_, float default_) const;
  std::string Get(std::string_view key_, std::string_view default_) const;
  // Keeps a text default from choosing the integer overload.
  std::string Get(std::string_view key_, const char* default_) const { return Get(key_, std::string_view(default_)); }

 private:
  std::string getKey(std::string_view key_) const;
  // The running engine's store; none without an engine.
  static engine::Preferences* prefs();
};
