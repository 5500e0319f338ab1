#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Application/Scripts/Game/System/Cache/LocalCache.h"
#include "Application/Scripts/System/MonoSingleton.h"

// Holds the record caches and their save settings for the whole run. Screens reach the user
// record as Instance()->Local().User().Data() and save it with Save on the same cache.
class AppCacheManager : public MonoSingleton<AppCacheManager> {
  ENGINE_COMPONENT(AppCacheManager)

 public:
  // The top folder of the save files, under the persistent data directory.
  static constexpr std::string_view Dir = "Caches";
  // Replaces the built-in save password when set and not empty. Files written under one
  // password cannot be read under another; such a file is kept aside as damaged.
  static constexpr const char* PasswordVariable = "TALLYWICK_SAVE_PASSWORD";

  LocalCache& Local() { return *m_local; }
  void Delete() { m_local->Delete(); }

 protected:
  void OnAwake() override;

 private:
  // The built-in save password; a secret, so it is never logged or shown.
  static constexpr std::string_view PASS = "wickerlight";
  static std::string SavePassword();

  std::unique_ptr<LocalCache> m_local;
};
