/*
 * Turns the compiled-in constants into run-time values: button names, sprite paths and rows of the
 * language table. Both language lookups read one table that is built on first use and then shared.
 * Get goes through Find and turns its null into an exception, so the two cannot disagree.
 */
#include "Application/Scripts/Game/System/App/AppConst/AppConst.h"

#include <stdexcept>

#include "Application/Scripts/System/UI/UITextFormat.h"

std::string_view AppConst::ToString(UserButton value) {
  switch (value) {
    case UserButton::START: return "START";
    case UserButton::HOW_TO: return "HOW_TO";
    case UserButton::SETTING: return "SETTING";
    case UserButton::REVIEW: return "REVIEW";
    case UserButton::RETRY: return "RETRY";
    case UserButton::APP_INFO: return "APP_INFO";
  }
  // Reached only by a value cast from outside the enumeration; with no default label, compilers
  // can warn about an enumerator without a case.
  return "";
}

std::string AppConst::Path::SpritePath::Ojisan(int32_t id, std::string_view filename) {
  return Fill(ojisanFormat, id, filename);
}

std::string AppConst::Path::SpritePath::Obasan(int32_t id, std::string_view filename) {
  return Fill(obasanFormat, id, filename);
}

std::string AppConst::Path::SpritePath::Fill(std::string_view format, int32_t id, std::string_view filename) {
  // The id goes in as plain decimal without padding: id 3 and "face" are the arguments for {0} and
  // {1}, meant to give "Sprite/Ojisan/3/face".
  return UITextFormat::Format(format, {std::to_string(id), std::string(filename)});
}

AppConst::LanguageData::LanguageData(Language language_, std::string stringData, std::string serifData)
    : language(language_), stringDataPath(std::move(stringData)), serifDataPath(std::move(serifData)) {}

const std::vector<AppConst::LanguageData>& AppConst::LanguageInfo::languageList() {
  // Chinese has paths above but no row: the game offers no Chinese tables.
  static const std::vector<LanguageData> list{
      {Language::Japanese, std::string(Path::StringData::Ja), std::string(Path::StringData::SerifPath::Ja)},
      {Language::English, std::string(Path::StringData::En), std::string(Path::StringData::SerifPath::En)},
      {Language::German, std::string(Path::StringData::De), std::string(Path::StringData::SerifPath::De)},
  };
  return list;
}

const AppConst::LanguageData* AppConst::LanguageInfo::Find(Language language) {
  for (const auto& row : languageList()) {
    // The pointer leads into the static list, which never changes after it is built, so it stays
    // valid after the call.
    if (row.language == language) return &row;
  }
  return nullptr;
}

const AppConst::LanguageData& AppConst::LanguageInfo::Get(Language language) {
  if (const auto* row = Find(language)) return *row;
  throw std::out_of_range("AppConst::LanguageInfo: no row for language " +
                          std::to_string(static_cast<int32_t>(language)));
}
