#include "App/AppOptions.h"

#include <charconv>
#include <string_view>

bool AppOptions::Parse(int argc, const char* const* argv, AppOptions& out, std::string& error) {
  out = {};
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&](std::string_view& v) {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return false;
      }
      v = argv[++i];
      return true;
    };
    std::string_view v;
    if (arg == "-h" || arg == "--help") {
      out.help = true;
    } else if (arg == "--offscreen") {
      out.offscreen = true;
    } else if (arg == "--ads-fail") {
      out.adsFail = true;
    } else if (arg == "--script") {
      if (!value(v)) return false;
      out.script = std::filesystem::path(v);
    } else if (arg == "--shots") {
      if (!value(v)) return false;
      out.shots = std::filesystem::path(v);
    } else if (arg == "--data-dir") {
      if (!value(v)) return false;
      out.dataDir = std::filesystem::path(v);
    } else if (arg == "--lang") {
      if (!value(v)) return false;
      if (v == "ja") {
        out.language = engine::SystemLanguage::Japanese;
      } else if (v == "en") {
        out.language = engine::SystemLanguage::English;
      } else if (v == "de") {
        out.language = engine::SystemLanguage::German;
      } else {
        error = "--lang takes ja, en or de, not \"" + std::string(v) + "\"";
        return false;
      }
    } else if (arg == "--frames") {
      if (!value(v)) return false;
      uint64_t n = 0;
      auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
      if (ec != std::errc() || end != v.data() + v.size() || n == 0) {
        error = "--frames takes a positive whole number, not \"" + std::string(v) + "\"";
        return false;
      }
      out.frames = n;
    } else {
      error = "unknown switch \"" + std::string(arg) + "\"";
      return false;
    }
  }
  return true;
}

const char* AppOptions::Usage() {
  return "usage: tallywick [--offscreen] [--script FILE] [--shots DIR] [--data-dir DIR] [--lang ja|en|de]\n"
         "                 [--frames N] [--ads-fail]\n"
         "  --offscreen     draw to memory (also chosen by itself when there is no display)\n"
         "  --script FILE   taps, waits and screenshots, one a line (see App/README.md)\n"
         "  --shots DIR     where screenshots go (default: tallywick-shots-<user id> in the temp folder)\n"
         "  --data-dir DIR  the persistent data folder (default: the XDG data folder)\n"
         "  --lang L        the device language: ja, en or de (default: from the locale)\n"
         "  --frames N      stop after N frames and write a last screenshot\n"
         "  --ads-fail      every ad fails to load, as without a network\n";
}
