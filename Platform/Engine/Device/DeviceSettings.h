#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Engine/Device/LinkOpener.h"
#include "Platform/Engine/Device/SystemLanguage.h"

namespace engine {

// How a Device starts (Device::Settings); apart from it so that the engine's settings can hold
// one without the whole device.
struct DeviceSettings {
  int screenWidth = 640;
  int screenHeight = 1136;
  std::optional<SystemLanguage> language;        // else from the locale
  std::optional<std::filesystem::path> dataDir;  // else the XDG data folder
  std::optional<uint64_t> seed;                  // else seeded from the OS
  std::unique_ptr<LinkOpener> linkOpener;        // else the system opener
  std::optional<std::string> version;            // else the build's
  // Record saves written on a thread of their own (the game); else before Save returns.
  bool backgroundWrites = false;
};

}  // namespace engine
