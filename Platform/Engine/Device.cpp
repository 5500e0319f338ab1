/*
 * Sets up the device state from Settings, falling back to the process environment for the language
 * and data folder when these are not given.
 */
#include "Platform/Engine/Device.h"

#include <cstdlib>

namespace engine {

namespace {

// Unset and empty variables look the same to the callers, which go on to their next choice for
// both.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

}  // namespace

// prefs_ is built from dataDir_, so dataDir_ must be declared before it in the class: members
// initialise in declaration order.
Device::Device(Settings settings)
    : width_(settings.screenWidth),
      height_(settings.screenHeight),
      language_(settings.language.value_or(LanguageFromEnvironment())),
      dataDir_(settings.dataDir.value_or(DefaultDataDir())),
      prefs_(dataDir_ / "prefs.json"),
      random_(settings.seed ? Random(*settings.seed) : Random()),
      links_(settings.linkOpener ? std::move(settings.linkOpener) : std::make_unique<SystemLinkOpener>()),
      version_(std::move(settings.version)) {}

void Device::SetScreenSize(int width, int height) {
  width_ = width;
  height_ = height;
}

SystemLanguage Device::LanguageFromEnvironment() {
  // The usual locale precedence; the first non-empty variable decides, even if it parses to an
  // unknown language.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string v = Env(name);
    if (!v.empty()) return ParseSystemLanguage(v);
  }
  return SystemLanguage::Unknown;
}

std::filesystem::path Device::DefaultDataDir() {
  std::string xdg = Env("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, so the folder does not depend on the working directory.
  if (!xdg.empty() && xdg.front() == '/') return std::filesystem::path(xdg) / "tallywick";
  std::string home = Env("HOME");
  if (!home.empty()) return std::filesystem::path(home) / ".local" / "share" / "tallywick";
  return std::filesystem::temp_directory_path() / "tallywick";
}

void Device::Collect() {
  ++collectCount_;
  if (collectHook_) collectHook_();
}

}  // namespace engine
