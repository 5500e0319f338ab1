#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Game::System::Data {

// The collection screen's texts and its unlock dialog's; a format fills {0}.
struct Setting {
  std::string title;
  std::string angryCount;  // format, {0} the angry count
  std::string release;
  std::string ojisanOpen;  // format, {0} the angry count still needed
  std::string adOpen;
  std::string dualogOjisanOpen;  // format, {0} the character's name; the field is spelled so
  std::string buttonYes;
  std::string buttonNo;
  std::string labelOpenAngry;
  std::string labelOpenAd;
};

void from_json(const nlohmann::json& j, Setting& out);

}  // namespace Game::System::Data
