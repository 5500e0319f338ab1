/*
 * Builds the local cache from the device's data path and writer, AES-encrypted; Local and Delete
 * dereference it unchecked, so OnAwake must run first.
 */
#include "Application/Scripts/Game/System/App/AppCacheManager.h"

#include <cstdlib>

#include "Platform/Engine/Device/Device.h"

void AppCacheManager::OnAwake() {
  savefile::SaveSettings options;
  options.baseDirectory = GetEngine().GetDevice().PersistentDataPath();
  options.encryption = savefile::SaveEncryption::Aes;
  options.password = SavePassword();
  options.writer = GetEngine().GetDevice().Writer();
  m_local = std::make_unique<LocalCache>(Dir, options);
}

std::string AppCacheManager::SavePassword() {
  const char* configured = std::getenv(PasswordVariable);
  // The null test comes first because getenv returns null for an unset variable.
  return configured && *configured ? std::string(configured) : std::string(PASS);
}
