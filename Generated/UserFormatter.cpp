/*
 * Turns the user record into a JSON object and back, with a field's index in kMemberPrefixes as
 * the link between the two directions. Serialize writes each prepared prefix followed by its
 * value, while Deserialize looks up each key with FieldOf and switches on the index it gets. The
 * prefix table, the write order and the case numbers therefore have to change together. A missing
 * record and a missing list are both written as null and read back as empty optionals.
 */
#include "Generated/UserFormatter.h"

using Cache::Local::User;

namespace {

// The raw key bytes between the quotes of each prepared member start.
constexpr std::string_view KeyOf(std::string_view prefix) { return prefix.substr(2, prefix.size() - 4); }

// Null and an empty array stay distinct: null gives no list, [] gives a list with no items.
std::optional<std::vector<int32_t>> ReadIntList(JsonReader& reader) {
  if (reader.ReadIsNull()) return std::nullopt;
  std::vector<int32_t> list;
  reader.ReadBeginArray();
  // This count belongs to the list alone; the object around it keeps its own in Deserialize, so
  // separators are followed per level.
  int count = 0;
  while (!reader.ReadIsEndArrayWithSkipValueSeparator(count)) list.push_back(reader.ReadInt32());
  return list;
}

}  // namespace

// Keys must match byte for byte, case included. The -1 for an unknown key falls to the default
// case in Deserialize.
int UserFormatter::FieldOf(std::string_view rawKey) {
  for (size_t i = 0; i < kFieldCount; ++i) {
    if (KeyOf(kMemberPrefixes[i]) == rawKey) return static_cast<int>(i);
  }
  return -1;
}

void UserFormatter::Serialize(JsonWriter& writer, const User* value) {
  if (!value) {
    writer.WriteNull();
    return;
  }
  // The prefixes carry the opening brace or comma, the quotes and the colon, which is why no
  // separator is written between members and why they must go out in index order.
  writer.WriteRaw(kMemberPrefixes[0]);
  writer.WriteInt32(value->SelectedOjisan);
  writer.WriteRaw(kMemberPrefixes[1]);
  writer.WriteInt32(value->SelectedType);
  writer.WriteRaw(kMemberPrefixes[2]);
  writer.WriteInt32(value->SelectedRow);
  writer.WriteRaw(kMemberPrefixes[3]);
  writer.WriteInt32(value->AngryCount);
  writer.WriteRaw(kMemberPrefixes[4]);
  writer.WriteInt32(value->ReadFireCount);
  writer.WriteRaw(kMemberPrefixes[5]);
  if (!value->ReleaseOjisanList) {
    writer.WriteNull();
  } else {
    writer.WriteBeginArray();
    bool first = true;
    for (int32_t id : *value->ReleaseOjisanList) {
      // The separator goes before each item but the first, so 3 and 4 give [3,4] and an empty list
      // gives [].
      if (!first) writer.WriteValueSeparator();
      first = false;
      writer.WriteInt32(id);
    }
    writer.WriteEndArray();
  }
  writer.WriteRaw(kMemberPrefixes[6]);
  writer.WriteBoolean(value->IsBigObasan);
  writer.WriteRaw(kMemberPrefixes[7]);
  writer.WriteBoolean(value->IsObasan);
  writer.WriteRaw(kMemberPrefixes[8]);
  writer.WriteBoolean(value->HitFiexd);
  writer.WriteRaw(kMemberPrefixes[9]);
  writer.WriteBoolean(value->NewFlag);
  writer.WriteRaw(kMemberPrefixes[10]);
  writer.WriteInt32(value->ReadAngryCount);
  writer.WriteRaw(kMemberPrefixes[11]);
  writer.WriteBoolean(value->IsDataMigration);
  writer.WriteEndObject();
}

std::optional<User> UserFormatter::Deserialize(JsonReader& reader) {
  if (reader.ReadIsNull()) return std::nullopt;
  // Values are read into the record as they come; a throw discards it, so no partial record
  // escapes, and keys never seen keep the constructor's values.
  User user;
  reader.ReadBeginObject();
  int count = 0;
  while (!reader.ReadIsEndObjectWithSkipValueSeparator(count)) {
    // Members may come in any order, and a repeated key overwrites the value read before it.
    switch (FieldOf(reader.ReadPropertyNameRaw())) {
      case 0: user.SelectedOjisan = reader.ReadInt32(); break;
      case 1: user.SelectedType = reader.ReadInt32(); break;
      case 2: user.SelectedRow = reader.ReadInt32(); break;
      case 3: user.AngryCount = reader.ReadInt32(); break;
      case 4: user.ReadFireCount = reader.ReadInt32(); break;
      case 5: user.ReleaseOjisanList = ReadIntList(reader); break;
      case 6: user.IsBigObasan = reader.ReadBoolean(); break;
      case 7: user.IsObasan = reader.ReadBoolean(); break;
      case 8: user.HitFiexd = reader.ReadBoolean(); break;
      case 9: user.NewFlag = reader.ReadBoolean(); break;
      case 10: user.ReadAngryCount = reader.ReadInt32(); break;
      case 11: user.IsDataMigration = reader.ReadBoolean(); break;
      // The unknown member's value has to be consumed, or the reader would not stand at the next
      // separator or the closing brace.
      default: reader.SkipValue(); break;
    }
  }
  return user;
}
