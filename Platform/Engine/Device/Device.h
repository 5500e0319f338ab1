#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Engine/Device/DeviceSettings.h"
#include "Platform/Engine/Device/LinkOpener.h"
#include "Platform/Engine/Device/Preferences.h"
#include "Platform/Engine/Device/SystemLanguage.h"
#include "Platform/Engine/Math/Random.h"

namespace engine {

class FileWriter;

// What the game asks of the phone: screen size, language, data folder, preference store,
// random source, links, version and a forced collection.
class Device {
 public:
  using Settings = DeviceSettings;

  explicit Device(Settings settings);

  int ScreenWidth() const { return width_; }
  int ScreenHeight() const { return height_; }
  void SetScreenSize(int width, int height);

  SystemLanguage Language() const { return language_; }
  void SetLanguageOverride(SystemLanguage language) { language_ = language; }
  // From LC_ALL, LC_MESSAGES, then LANG, as the C library would.
  static SystemLanguage LanguageFromEnvironment();

  // Made on first use.
  const std::filesystem::path& PersistentDataPath() const { return dataDir_; }
  // The data folder a device started with these settings uses: the one given, else the
  // default one, checked as the device checks it (so choose once and hand the result on).
  static std::filesystem::path ChosenDataDir(const std::optional<std::filesystem::path>& given);
  // XDG_DATA_HOME/tallywick, else ~/.local/share/tallywick, else FallbackDataDir.
  static std::filesystem::path DefaultDataDir();
  // With neither variable set: a folder of this user's own in the temp folder, made private
  // when the device starts; when someone else's folder is there, the device uses a new one.
  static std::filesystem::path FallbackDataDir();

  Preferences& Prefs() { return prefs_; }
  Random& Rand() { return random_; }
  LinkOpener& Links() { return *links_; }
  bool OpenUrl(std::string_view url) { return links_->Open(url); }
  const std::string& Version() const { return version_; }

  // A forced full collection: the game asks for one after each screen change. There is no
  // collector; the hook lets tests and tools see when it is asked for.
  // The writer that saves hand their files to; none when writes are done in place.
  const std::shared_ptr<FileWriter>& Writer() const { return writer_; }

  void Collect();
  int CollectCount() const { return collectCount_; }
  void SetCollectHook(std::function<void()> hook) { collectHook_ = std::move(hook); }

  bool MultiTouchEnabled() const { return multiTouch_; }
  void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }

 private:
  int width_;
  int height_;
  SystemLanguage language_;
  std::filesystem::path dataDir_;
  Preferences prefs_;
  Random random_;
  std::unique_ptr<LinkOpener> links_;
  std::string version_;
  std::function<void()> collectHook_;
  int collectCount_ = 0;
  bool multiTouch_ = true;
  std::shared_ptr<FileWriter> writer_;
};

}  // namespace engine
