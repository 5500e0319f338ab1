#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// The ad unit identifiers: a compiled-in table that a JSON file, named by the environment
// variable below, can replace value by value:
//   {"banner": {"android": "...", "androidSample": "...", "ios": "...", "iosSample": "..."},
//    "interstitial": {...}, "rewarded": {...}}
// The run's table lives in the engine's shared slots, so a test can provide its own.
class AdsUnitIds {
 public:
  struct Units {
    std::string android;
    std::string androidSample;
    std::string ios;
    std::string iosSample;
  };

  static constexpr const char* FileVariable = "TALLYWICK_AD_UNITS";
  static constexpr std::string_view Prefix = "sim-app-ad-";
  // Far above any table of twelve identifiers; a larger file is not read.
  static constexpr size_t MaxFileSize = size_t{64} << 10;

  // The compiled-in identifiers.
  AdsUnitIds();

  // The run's table: made on first use from the defaults and the file the variable names.
  static const AdsUnitIds& Current();
  // The defaults with the file's values, or the defaults alone when the file cannot be read.
  static AdsUnitIds Configured(const char* file_);

  // Replaces the values the JSON gives; a value not in the unit-id form is skipped. False,
  // with the reasons, when anything was skipped.
  bool Apply(const nlohmann::json& json_, std::string& error_);
  // The network's prefix, 16 digits, "/", 10 digits.
  static bool IsUnitId(std::string_view id_);

  const Units& Banner() const { return banner; }
  const Units& Interstitial() const { return interstitial; }
  const Units& Rewarded() const { return rewarded; }

 private:
  Units banner;
  Units interstitial;
  Units rewarded;
};
