#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Application/Scripts/Game/System/Cache/LocalCache.h"
#include "Application/Scripts/System/MonoSingleton.h"

// Holds the record caches and their save settings for the whole run. Screens read the user
// record through User() and change it only through Update, which saves it.
class AppCacheManager : public MonoSingleton<AppCacheManager> {
  ENGINE_COMPONENT(AppCacheManager)

 public:
  // The top folder of the save files, under the persistent data directory.
  static constexpr std::string_view Dir = "Caches";
  // Replaces the built-in save password when set and not empty. Files written under one
  // password cannot be read under another; such a file is kept aside as damaged.
  static constexpr const char* PasswordVariable = "TALLYWICK_SAVE_PASSWORD";

  LocalCache& Local() { return *m_local; }
  // The user record as it stands, read from its file at the first use.
  const Cache::Local::User& User() { return m_local->User().Data(); }
  // Changes the user record in place and saves it. False when the save did not happen: the
  // cache has logged why, and the change stays in memory for the next save.
  bool Update(const std::function<void(Cache::Local::User&)>& change) { return m_local->User().Update(change); }
  // The frame hook keeps its name beside the record's Update.
  using MonoSingleton<AppCacheManager>::Update;
  void Delete() { m_local->Delete(); }

 protected:
  void OnAwake() override;

 private:
  // The built-in save password; a secret, so it is never logged or shown.
  static constexpr std::string_view PASS = "wickerlight";
  static std::string SavePassword();

  std::unique_ptr<LocalCache> m_local;
};
