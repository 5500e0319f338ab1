// Saving and loading the user record through its cache: JSON body, PBKDF2 key, AES, and the
// atomic write with its flush to disk. Goal: each under 1 ms in release.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Application/Scripts/Game/System/Cache/CacheUser.h"
#include "Platform/SaveFile/SaveCipher.h"

namespace {

using Cache::Local::User;

// A fresh folder for the run, removed at the end.
class BenchFolder {
 public:
  explicit BenchFolder(const std::filesystem::path& under = std::filesystem::temp_directory_path()) {
    std::string pattern = (under / "tw-record-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~BenchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

savefile::SaveSettings Settings(const std::filesystem::path& base) {
  savefile::SaveSettings s;
  s.baseDirectory = base;
  s.encryption = savefile::SaveEncryption::Aes;
  s.password = "benchpassword";
  return s;
}

// A player some way in: a dozen released characters.
User Player() {
  User u;
  u.Init();
  u.AngryCount = 1234;
  for (int32_t id = 3; id <= 12; ++id) u.ReleaseOjisanList->push_back(id);
  return u;
}

void SaveRecord(benchmark::State& state, const BenchFolder& folder) {
  if (folder.Path().empty()) {
    state.SkipWithError("no folder");
    return;
  }
  CacheUser cache("Caches/Local", Settings(folder.Path()));
  User user = Player();
  for (auto _ : state) {
    user.AddAngryCount();
    if (!cache.Save(user)) state.SkipWithError("save failed");
  }
}
// Wall time here is mostly the disk's flush, which a save must wait for.
void BM_SaveRecord(benchmark::State& state) { SaveRecord(state, BenchFolder()); }
BENCHMARK(BM_SaveRecord)->Unit(benchmark::kMicrosecond);

// The same on a memory file system, where the flush is free: the cost that is ours.
void BM_SaveRecordInMemory(benchmark::State& state) { SaveRecord(state, BenchFolder("/dev/shm")); }
BENCHMARK(BM_SaveRecordInMemory)->Unit(benchmark::kMicrosecond);

// A new run each time: the file is read, decrypted and parsed.
void BM_LoadRecord(benchmark::State& state) {
  BenchFolder folder;
  CacheUser("Caches/Local", Settings(folder.Path())).Save(Player());
  for (auto _ : state) {
    CacheUser cache("Caches/Local", Settings(folder.Path()));
    benchmark::DoNotOptimize(cache.Data().AngryCount);
  }
}
BENCHMARK(BM_LoadRecord)->Unit(benchmark::kMicrosecond);

void BM_BodyWriteRead(benchmark::State& state) {
  const User user = Player();
  for (auto _ : state) {
    JsonWriter writer;
    UserFormatter::Serialize(writer, &user);
    JsonReader reader(writer.Text());
    benchmark::DoNotOptimize(UserFormatter::Deserialize(reader));
  }
}
BENCHMARK(BM_BodyWriteRead)->Unit(benchmark::kMicrosecond);

void BM_SealOpen(benchmark::State& state) {
  JsonWriter writer;
  const User user = Player();
  UserFormatter::Serialize(writer, &user);
  std::string file;
  std::string body;
  for (auto _ : state) {
    savefile::SaveCipher::Seal(writer.Text(), "benchpassword", file);
    savefile::SaveCipher::Open(file, "benchpassword", body);
    benchmark::DoNotOptimize(body.data());
  }
}
BENCHMARK(BM_SealOpen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
