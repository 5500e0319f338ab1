#pragma once

#include <string_view>

namespace engine {

// The device language as the platform reports it.
enum class SystemLanguage {
  Unknown,
  English,
  Japanese,
  German,
  Chinese,             // "zh" with no script or region
  ChineseSimplified,   // zh-Hans, zh_CN, zh_SG
  ChineseTraditional,  // zh-Hant, zh_TW, zh_HK, zh_MO
  French,
  Spanish,
  Italian,
  Korean,
  Portuguese,
  Russian,
};

// Reads a POSIX locale or a BCP 47 tag: "ja_JP.UTF-8", "de-AT", "zh_Hant_TW", "C".
SystemLanguage ParseSystemLanguage(std::string_view locale);
std::string_view SystemLanguageName(SystemLanguage language);

}  // namespace engine
