/*
 * Turns the command line into an AppOptions and supplies the version and help texts. Parse walks
 * the arguments once, left to right, and a switch that needs a value draws it through one helper,
 * from its own "=" part or from the next argument. It stops at the first error, when out may
 * already hold the switches read before it, so out counts only after a true result.
 */
#include "App/AppOptions.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "Platform/Engine/BuildInfo.h"

bool AppOptions::Parse(int argc, const char* const* argv, AppOptions& out, std::string& error) {
  out = {};
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // "--lang=de" is "--lang de".
    std::optional<std::string_view> inline_;
    // Only the first "=" splits, so "--content=a=b" gives the value "a=b". Arguments without the
    // two dashes stay whole, which makes "-h=1" an unknown switch.
    if (const size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      inline_ = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
    }
    // Taking the inline value also clears it, and the check at the end of the loop relies on that.
    // Otherwise the next argument is consumed whatever it looks like: "--script --shots" asks for
    // a script file named "--shots".
    auto value = [&](std::string_view& v) {
      if (inline_) {
        v = *inline_;
        inline_.reset();
      } else if (i + 1 < argc) {
        v = argv[++i];
      } else {
        error = std::string(arg) + " needs a value";
        return false;
      }
      return true;
    };
    // An empty folder or file would mean the working folder.
    auto path = [&](std::optional<std::filesystem::path>& out) {
      std::string_view v;
      if (!value(v)) return false;
      if (v.empty()) {
        error = std::string(arg) + " needs a path, not an empty text";
        return false;
      }
      out = std::filesystem::path(v);
      return true;
    };
    std::string_view v;
    // Help and version only set a flag and parsing goes on, so a bad switch after "--help" is
    // still an error.
    if (arg == "-h" || arg == "--help") {
      out.help = true;
    } else if (arg == "--version") {
      out.version = true;
    } else if (arg == "--offscreen") {
      out.offscreen = true;
    } else if (arg == "--ads-fail") {
      out.adsFail = true;
    } else if (arg == "--script") {
      if (!path(out.script)) return false;
    } else if (arg == "--shots") {
      if (!path(out.shots)) return false;
    } else if (arg == "--data-dir") {
      if (!path(out.dataDir)) return false;
    } else if (arg == "--content") {
      if (!path(out.content)) return false;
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
      // The end is checked because from_chars stops at the first character that is no digit: "60x"
      // reads as 60 with "x" left over. A sign, an empty value or a number past 64 bits sets ec.
      // Zero is refused because frames uses 0 for no limit.
      if (ec != std::errc() || end != v.data() + v.size() || n == 0) {
        error = "--frames takes a positive whole number, not \"" + std::string(v) + "\"";
        return false;
      }
      out.frames = n;
    } else if (arg == "--seed") {
      if (!value(v)) return false;
      uint64_t n = 0;
      auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
      // Zero is allowed here, unlike for --frames: the optional tells a seed of 0 from no seed at
      // all.
      if (ec != std::errc() || end != v.data() + v.size()) {
        error = "--seed takes a whole number, not \"" + std::string(v) + "\"";
        return false;
      }
      out.seed = n;
    } else {
      error = "unknown switch \"" + std::string(arg) + "\"";
      return false;
    }
    // A value nobody took belongs to a switch that has none: "--offscreen=1" sets its flag above
    // and then fails here.
    if (inline_) {
      error = std::string(arg) + " takes no value";
      return false;
    }
  }
  return true;
}

std::string AppOptions::Version() { return std::string("tallywick ") + engine::build_info::kVersion; }

// This text is written by hand, apart from the version line: a switch added to Parse, or a changed
// default, has to be entered here as well.
std::string AppOptions::Usage() {
  return Version() +
         "\n"
         "usage: tallywick [--offscreen] [--script FILE] [--shots DIR] [--data-dir DIR] [--lang ja|en|de]\n"
         "                 [--frames N] [--seed N] [--ads-fail] [--content DIR] [--version]\n"
         "  --offscreen     draw to memory (also chosen by itself when there is no display)\n"
         "  --script FILE   taps, waits and screenshots, one a line (see App/README.md)\n"
         "  --shots DIR     where screenshots go (default: tallywick-shots-<user id> in the temp folder)\n"
         "  --data-dir DIR  the persistent data folder (default: the XDG data folder)\n"
         "  --lang L        the device language: ja, en or de (default: from the locale)\n"
         "  --frames N      stop after N frames and write a last screenshot\n"
         "  --seed N        the device's random source starts from N, so a run draws the same games\n"
         "  --ads-fail      every ad fails to load, as without a network\n"
         "  --content DIR   the game's content (default: ../share/tallywick beside the program, else\n"
         "                  the source tree it was built from)\n"
         "  --version       print the version and stop\n"
         "environment:\n"
         "  TALLYWICK_SAVE_PASSWORD  the save password instead of the built-in one\n"
         "  TALLYWICK_AD_UNITS       a JSON file of ad unit identifiers (see README.md)\n"
         "  TALLYWICK_CONTENT        the game's content, as --content (which goes first)\n";
}
