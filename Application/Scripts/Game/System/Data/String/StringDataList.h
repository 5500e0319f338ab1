/*
 * Gathers the per-screen text records into one loadable asset. LoadFile in the base checks the
 * file's type against kRecordType, creates an empty record and hands the data part to from_json,
 * which fills the groups.
 */
#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Application/Scripts/Game/System/Data/DataRecord.h"
#include "Application/Scripts/Game/System/Data/String/Common.h"
#include "Application/Scripts/Game/System/Data/String/HowToPlay.h"
#include "Application/Scripts/Game/System/Data/String/InGame.h"
#include "Application/Scripts/Game/System/Data/String/Setting.h"
#include "Application/Scripts/Game/System/Data/String/Title.h"

namespace Game::System::Data {

// One language's fixed texts, one record per screen.
class StringDataList : public DataRecord<StringDataList> {
 public:
  // Must equal the asset's type string exactly, or the load is refused.
  static constexpr std::string_view kRecordType = "StringDataList";

  Game::System::Data::Common common;
  Game::System::Data::Title title;
  Game::System::Data::InGame inGame;
  Game::System::Data::Setting setting;
  Game::System::Data::HowToPlay howToPlay;
};

void from_json(const nlohmann::json& j, StringDataList& out);

}  // namespace Game::System::Data
