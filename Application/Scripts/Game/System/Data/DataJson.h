#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Game::System::Data {

// Reading the game's data records from JSON: an absent or null field keeps its default, a field
// of the wrong kind is an error (thrown, and turned into a load failure by DataRecord).
class DataJson {
 public:
  static void RequireObject(const nlohmann::json& j, std::string_view what) {
    if (!j.is_object()) throw std::runtime_error(std::string(what) + " must be an object");
  }

  template <class T>
  static void Field(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    try {
      it->get_to(out);
    } catch (const nlohmann::json::exception&) {
      throw std::runtime_error(std::string("field \"") + key + "\" has the wrong kind of value");
    }
  }
};

}  // namespace Game::System::Data
