#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "Platform/Engine/Device/SystemLanguage.h"

// The platform's switches of the executable, for testing and demonstration; none of them
// changes what the game does.
struct AppOptions {
  bool help = false;
  bool version = false;
  bool offscreen = false;
  bool adsFail = false;  // the simulated ads network delivers no ad
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> shots;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> content;  // the game's content folder instead of the one found
  std::optional<engine::SystemLanguage> language;
  uint64_t frames = 0;  // 0: no limit
  std::optional<uint64_t> seed;  // else the random source is seeded from the system

  // False, with a one-line reason, for an unknown switch or a bad value.
  static bool Parse(int argc, const char* const* argv, AppOptions& out, std::string& error);
  static std::string Usage();
  // "tallywick 1.2.3": the project's version.
  static std::string Version();
};
