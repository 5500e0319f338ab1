#pragma once

#include <string>
#include <string_view>

#include "Application/Scripts/Game/System/Cache/CacheUser.h"
#include "Platform/SaveFile/SaveSettings.h"

// The caches kept in the device's local storage, under "<parent>/Local".
class LocalCache {
 public:
  LocalCache(std::string_view parentPath_, const savefile::SaveSettings& options_);

  const std::string& Dir() const { return m_dir; }
  CacheUser& User() { return m_user; }
  void Delete() { m_user.Delete(); }

 private:
  std::string m_dir = "Local";
  CacheUser m_user;
};
