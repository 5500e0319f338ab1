// The saved record as the game finds it on disk: any bytes at Caches/Local/UserData.bytes.
// The cache must give a record every screen can use, and a save must read back as it was.
#include <cstdlib>

#include "Application/Scripts/Game/System/Cache/CacheUser.h"
#include "Fuzz/FuzzFile.h"
#include "Platform/Engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::Log::SetSink([](engine::LogLevel, std::string_view) {}), true);
  (void)quiet;
  savefile::SaveSettings options;
  options.baseDirectory = FuzzFolder() / "record";
  options.encryption = savefile::SaveEncryption::Aes;
  options.password = "fuzzpassword";
  std::filesystem::remove_all(options.baseDirectory);
  WriteFuzzFile(options.baseDirectory / "Caches/Local/UserData.bytes", data, size);

  CacheUser cache("Caches/Local", options);
  cache.IsExist();
  Cache::Local::User& user = cache.Data();
  if (!user.ReleaseOjisanList) std::abort();
  user.AddAngryCount();
  if (!cache.Save(user)) std::abort();
  CacheUser again("Caches/Local", options);
  if (!(again.Data() == user)) std::abort();
  return 0;
}
