#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "Application/Scripts/Game/System/Data/DataJson.h"

namespace Game::System::Data {

// The game screen's texts: the header at each step and the result buttons.
struct InGame {
  std::string touchCover;
  std::string touchOjisan;
  std::string inOjisan;
  std::string inObasan;
  std::string entryOjisan;
  std::string entryObasan;
  std::string top;
  std::string review;
  std::string replay;
};

inline void from_json(const nlohmann::json& j, InGame& out) {
  DataJson::RequireObject(j, "InGame");
  DataJson::Field(j, "touchCover", out.touchCover);
  DataJson::Field(j, "touchOjisan", out.touchOjisan);
  DataJson::Field(j, "inOjisan", out.inOjisan);
  DataJson::Field(j, "inObasan", out.inObasan);
  DataJson::Field(j, "entryOjisan", out.entryOjisan);
  DataJson::Field(j, "entryObasan", out.entryObasan);
  DataJson::Field(j, "top", out.top);
  DataJson::Field(j, "review", out.review);
  DataJson::Field(j, "replay", out.replay);
}

}  // namespace Game::System::Data
