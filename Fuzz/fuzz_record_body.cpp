// The record's JSON body once decrypted: any text. What reads must write back to the same record.
#include <cstdlib>
#include <string_view>

#include "Application/Scripts/Game/System/Cache/Local/User.h"
#include "Application/Scripts/System/Utility/Json/JsonReadError.h"
#include "Application/Scripts/System/Utility/Json/JsonReader.h"
#include "Application/Scripts/System/Utility/Json/JsonWriter.h"
#include "Generated/UserFormatter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string body(reinterpret_cast<const char*>(data), size);
  std::optional<Cache::Local::User> user;
  try {
    JsonReader reader(body);
    user = UserFormatter::Deserialize(reader);
  } catch (const JsonReadError&) {
    // This is the one accepted refusal; an exception of another type escapes and ends the run.
    return 0;
  }
  if (!user) return 0;
  // Repaired before writing, so the comparison below is between the repaired record and its copy.
  user->Repair();
  JsonWriter writer;
  UserFormatter::Serialize(writer, &*user);
  // Read outside the try block, so a read error on the writer's own text is a failure too.
  JsonReader again(writer.Text());
  const auto read = UserFormatter::Deserialize(again);
  if (!read || !(*read == *user)) std::abort();
  return 0;
}
