/*
 * Maps a locale string to a language by cutting off the encoding, lower-casing the rest and
 * matching the part before the first separator. Only Chinese looks further, at script and region.
 * A string that matches nothing, such as "C", gives Unknown.
 */
#include "Platform/Engine/Device/SystemLanguage.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  // The parameter is unsigned because std::tolower is undefined for negative values other than
  // EOF, which bytes from 0x80 up can be as plain char.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace

SystemLanguage ParseSystemLanguage(std::string_view locale) {
  // Drop the encoding and modifier: "ja_JP.UTF-8@x" -> "ja_JP".
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::string tag = Lower(locale);
  std::replace(tag.begin(), tag.end(), '-', '_');
  const std::string lang = tag.substr(0, tag.find('_'));
  // "zh-Hant-TW" gives lang "zh" and rest "_hant_tw_"; the added underscore lets has match whole
  // parts, the last one included. Plain "zh" gives an empty rest.
  const std::string rest = tag.size() > lang.size() ? tag.substr(lang.size()) + "_" : "";
  if (lang == "en") return SystemLanguage::English;
  if (lang == "ja") return SystemLanguage::Japanese;
  if (lang == "de") return SystemLanguage::German;
  if (lang == "fr") return SystemLanguage::French;
  if (lang == "es") return SystemLanguage::Spanish;
  if (lang == "it") return SystemLanguage::Italian;
  if (lang == "ko") return SystemLanguage::Korean;
  if (lang == "pt") return SystemLanguage::Portuguese;
  if (lang == "ru") return SystemLanguage::Russian;
  if (lang == "zh") {
    auto has = [&](const char* part) { return rest.find(std::string("_") + part + "_") != std::string::npos; };
    // Script is tested before region, so zh_Hant_CN is traditional although its region alone would
    // make it simplified.
    if (has("hans")) return SystemLanguage::ChineseSimplified;
    if (has("hant")) return SystemLanguage::ChineseTraditional;
    if (has("cn") || has("sg")) return SystemLanguage::ChineseSimplified;
    if (has("tw") || has("hk") || has("mo")) return SystemLanguage::ChineseTraditional;
    return SystemLanguage::Chinese;
  }
  return SystemLanguage::Unknown;
}

std::string_view SystemLanguageName(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Unknown: return "Unknown";
    case SystemLanguage::English: return "English";
    case SystemLanguage::Japanese: return "Japanese";
    case SystemLanguage::German: return "German";
    case SystemLanguage::Chinese: return "Chinese";
    case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
    case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
    case SystemLanguage::French: return "French";
    case SystemLanguage::Spanish: return "Spanish";
    case SystemLanguage::Italian: return "Italian";
    case SystemLanguage::Korean: return "Korean";
    case SystemLanguage::Portuguese: return "Portuguese";
    case SystemLanguage::Russian: return "Russian";
  }
  // Reached only by a value that is none of the enumerators, such as a cast integer.
  return "Unknown";
}

}  // namespace engine
