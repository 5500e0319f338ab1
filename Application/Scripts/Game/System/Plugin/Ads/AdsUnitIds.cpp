/*
 * Builds the table of ad unit identifiers and checks each value that may override it. Current
 * hands out the engine's shared table, making it through Configured on first use. Configured
 * starts from the compiled-in values, reads the file and lets Apply overwrite them one by one. A
 * file that cannot be read or parsed, or a value that is refused, costs a warning and leaves the
 * identifiers concerned as they were.
 */
#include "Application/Scripts/Game/System/Plugin/Ads/AdsUnitIds.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Device/RegularFile.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Objects/SingletonRegistry.h"

AdsUnitIds::AdsUnitIds()
    : banner{"sim-app-ad-7310428856193020/4182670951", "sim-app-ad-0000000000000000/1000000001",
             "sim-app-ad-7310428856193020/5529014736", "sim-app-ad-0000000000000000/2000000001"},
      interstitial{"sim-app-ad-7310428856193020/8846301257", "sim-app-ad-0000000000000000/1000000002",
                   "sim-app-ad-7310428856193020/6093375180", "sim-app-ad-0000000000000000/2000000002"},
      rewarded{"sim-app-ad-7310428856193020/2267590843", "sim-app-ad-0000000000000000/1000000003",
               "sim-app-ad-7310428856193020/3908166524", "sim-app-ad-0000000000000000/2000000003"} {}

const AdsUnitIds& AdsUnitIds::Current() {
  // Without an engine there are no shared slots, so this copy is returned and the environment
  // variable is not consulted; a later call with an engine looks in its slots again.
  static const AdsUnitIds builtIn;
  auto* e = engine::Engine::CurrentOrNull();
  if (!e) return builtIn;
  engine::SingletonRegistry& shared = e->Singletons();
  // A table already in the slot wins, so the file is read only when none has been provided.
  if (const AdsUnitIds* table = shared.Find<AdsUnitIds>()) return *table;
  return shared.Provide(std::make_shared<AdsUnitIds>(Configured(std::getenv(FileVariable))));
}

AdsUnitIds AdsUnitIds::Configured(const char* file_) {
  AdsUnitIds table;
  // An unset variable arrives as null; it and an empty one both mean that no file is wanted.
  if (!file_ || !*file_) return table;
  // A start-up that waits on this file, or fails in it, would never reach the title.
  std::string text;
  std::string reason;
  if (engine::RegularFile::Read(file_, MaxFileSize, text, reason) != engine::RegularFile::Result::Done) {
    engine::Log::Warning("ads: the unit table cannot be read (" + reason + "); the built-in identifiers stay");
    return table;
  }
  // With exceptions turned off, a syntax error yields a discarded value, tested next, instead of a
  // throw.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) {
    engine::Log::Warning(std::string("ads: the unit table ") + file_ + " cannot be read; the built-in identifiers stay");
    return table;
  }
  std::string error;
  // False does not mean nothing changed: the accepted values stay in the table and the warning
  // names the skipped ones.
  if (!table.Apply(json, error)) engine::Log::Warning(std::string("ads: ") + file_ + ": " + error);
  return table;
}

bool AdsUnitIds::Apply(const nlohmann::json& json_, std::string& error_) {
  error_.clear();
  // Every refusal has to go through here, because an empty error_ is what the final return reports
  // as success.
  auto skip = [&](const std::string& why) { error_ += (error_.empty() ? "" : "; ") + why; };
  if (!json_.is_object()) {
    skip("not a table of ad kinds");
    return false;
  }
  // The pointers lead into this object, so a matched name is written straight to its member.
  const std::pair<const char*, Units*> kinds[] = {{"banner", &banner}, {"interstitial", &interstitial}, {"rewarded", &rewarded}};
  for (const auto& entry : json_.items()) {
    const std::string key = entry.key();
    const nlohmann::json& value = entry.value();
    auto kind = std::find_if(std::begin(kinds), std::end(kinds), [&](const auto& k) { return key == k.first; });
    if (kind == std::end(kinds) || !value.is_object()) {
      skip("\"" + key + "\" is not an ad kind with its identifiers");
      continue;
    }
    const std::pair<const char*, std::string*> slots[] = {{"android", &kind->second->android},
                                                          {"androidSample", &kind->second->androidSample},
                                                          {"ios", &kind->second->ios},
                                                          {"iosSample", &kind->second->iosSample}};
    for (const auto& item : value.items()) {
      const std::string name = item.key();
      const nlohmann::json& id = item.value();
      auto slot = std::find_if(std::begin(slots), std::end(slots), [&](const auto& s) { return name == s.first; });
      if (slot == std::end(slots)) {
        skip(key + "." + name + " is not an identifier's name");
      } else if (!id.is_string() || !IsUnitId(id.get<std::string>())) {
        // The string test comes before the get, which would throw on a number or null.
        skip(key + "." + name + " is not in the unit-id form");
      } else {
        *slot->second = id.get<std::string>();
      }
    }
  }
  return error_.empty();
}

bool AdsUnitIds::IsUnitId(std::string_view id_) {
  constexpr size_t publisher = 16;
  constexpr size_t unit = 10;
  // The exact length, 11 + 16 + 1 + 10 = 38 characters, is settled first, which keeps the index
  // and the substr calls below in range.
  if (id_.size() != Prefix.size() + publisher + 1 + unit || !id_.starts_with(Prefix)) return false;
  const std::string_view rest = id_.substr(Prefix.size());
  auto digits = [](std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
  };
  return digits(rest.substr(0, publisher)) && rest[publisher] == '/' && digits(rest.substr(publisher + 1));
}
