#include "Platform/Engine/Device/Device.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdlib>

#include "Platform/Engine/BuildInfo.h"
#include "Platform/Engine/Device/FileWriter.h"
#include "Platform/Engine/Device/PrivateFolder.h"
#include "Platform/Engine/Log.h"

namespace engine {

namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// The folder in the shared temp folder is used only while it is this user's alone; otherwise
// the run gets a fresh private one that no later run finds.
std::filesystem::path Usable(std::filesystem::path folder) {
  if (folder != Device::FallbackDataDir()) return folder;
  std::string error;
  if (PrivateFolder::Ensure(folder, error)) return folder;
  std::string fresh = (folder.parent_path() / "tallywick-XXXXXX").string();
  if (::mkdtemp(fresh.data())) {
    Log::Error("data folder refused: " + error + "; this run keeps its data in " + fresh + " and no later run reads it");
    return fresh;
  }
  Log::Error("data folder refused: " + error + "; no private folder could be made, so nothing is stored");
  return "/nonexistent/tallywick";
}

}  // namespace

Device::Device(Settings settings)
    : width_(settings.screenWidth),
      height_(settings.screenHeight),
      language_(settings.language.value_or(LanguageFromEnvironment())),
      dataDir_(ChosenDataDir(settings.dataDir)),
      prefs_(dataDir_ / "prefs.json"),
      random_(settings.seed ? Random(*settings.seed) : Random()),
      links_(settings.linkOpener ? std::move(settings.linkOpener) : std::make_unique<SystemLinkOpener>()),
      version_(settings.version.value_or(build_info::kVersion)),
      writer_(settings.backgroundWrites ? std::make_shared<FileWriter>() : nullptr) {}

void Device::SetScreenSize(int width, int height) {
  width_ = width;
  height_ = height;
}

SystemLanguage Device::LanguageFromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string v = Env(name);
    if (!v.empty()) return ParseSystemLanguage(v);
  }
  return SystemLanguage::Unknown;
}

std::filesystem::path Device::DefaultDataDir() {
  std::string xdg = Env("XDG_DATA_HOME");
  if (!xdg.empty() && xdg.front() == '/') return std::filesystem::path(xdg) / "tallywick";
  std::string home = Env("HOME");
  if (!home.empty()) return std::filesystem::path(home) / ".local" / "share" / "tallywick";
  return FallbackDataDir();
}

std::filesystem::path Device::ChosenDataDir(const std::optional<std::filesystem::path>& given) {
  return given ? *given : Usable(DefaultDataDir());
}

std::filesystem::path Device::FallbackDataDir() { return PrivateFolder::InTemp("tallywick"); }

void Device::Collect() {
  ++collectCount_;
#ifdef __GLIBC__
  // Nothing here collects garbage; what a screen change frees is given back to the system
  // instead, so freed pictures do not stay in the process as fragments.
  malloc_trim(0);
#endif
  if (collectHook_) collectHook_();
}

}  // namespace engine
