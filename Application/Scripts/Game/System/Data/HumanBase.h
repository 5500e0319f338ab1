#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Game::System::Data {

// What every character record has: its id (also its sprite and voice folder), its normal face
// and the angry faces in the order the angry sequence shows them.
class HumanBase {
 public:
  virtual ~HumanBase() = default;

  int32_t id = 0;
  std::string imageNormal;
  std::vector<std::string> imageAngry;
  float animationTime = 0;  // seconds each angry face stays

 protected:
  HumanBase() = default;
  HumanBase(const HumanBase&) = default;
  HumanBase& operator=(const HumanBase&) = default;
};

void from_json(const nlohmann::json& j, HumanBase& out);

}  // namespace Game::System::Data
