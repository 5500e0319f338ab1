#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "Application/Scripts/Game/System/Cache/Local/User.h"
#include "Application/Scripts/System/Utility/Json/JsonReader.h"
#include "Application/Scripts/System/Utility/Json/JsonWriter.h"

// The JSON body of Cache::Local::User, generated from its field list: keys in field order,
// no whitespace. Reading takes keys in any order, skips unknown ones with their values, keeps
// the last of a repeated key, and leaves keys it does not see at the constructor's values.
class UserFormatter {
 public:
  static constexpr size_t kFieldCount = 12;
  // The prepared start of each member: '{' or ',', the quoted key, ':'.
  static constexpr std::array<std::string_view, kFieldCount> kMemberPrefixes{
      "{\"SelectedOjisan\":", ",\"SelectedType\":",      ",\"SelectedRow\":", ",\"AngryCount\":",
      ",\"ReadFireCount\":",  ",\"ReleaseOjisanList\":", ",\"IsBigObasan\":", ",\"IsObasan\":",
      ",\"HitFiexd\":",       ",\"NewFlag\":",           ",\"ReadAngryCount\":", ",\"IsDataMigration\":",
  };

  // A record that is none is written as null.
  static void Serialize(JsonWriter& writer, const Cache::Local::User* value);
  // None for null; throws JsonReadError for anything that is not a User body.
  static std::optional<Cache::Local::User> Deserialize(JsonReader& reader);

  // The field number of a key's raw bytes, or -1: an exact, case-sensitive byte match.
  static int FieldOf(std::string_view rawKey);
};
