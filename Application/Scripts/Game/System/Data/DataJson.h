#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace Game::System::Data {

// Reading the game's data records from JSON: an absent or null field keeps its default, a field
// of the wrong kind or a number out of its field's range is an error (thrown, and turned into a
// load failure by DataRecord).
class DataJson {
 public:
  static void RequireObject(const nlohmann::json& j, std::string_view what) {
    if (!j.is_object()) throw std::runtime_error(std::string(what) + " must be an object");
  }

  template <class T>
  static void Field(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if constexpr (std::is_enum_v<T>) {
      std::underlying_type_t<T> raw{};
      Field(j, key, raw);
      out = static_cast<T>(raw);
      return;
    } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
      if (!it->is_number()) throw std::runtime_error(std::string("field \"") + key + "\" has the wrong kind of value");
      if (!Fits<T>(*it)) throw std::runtime_error(std::string("field \"") + key + "\" is out of range: " + it->dump());
    }
    try {
      it->get_to(out);
    } catch (const nlohmann::json::exception&) {
      throw std::runtime_error(std::string("field \"") + key + "\" has the wrong kind of value");
    }
  }

 private:
  // Whether the number converts to T without leaving T's range.
  template <class T>
  static bool Fits(const nlohmann::json& v) {
    using Limits = std::numeric_limits<T>;
    if (v.is_number_unsigned()) {
      return v.get<uint64_t>() <= static_cast<uint64_t>(Limits::max());
    }
    if (v.is_number_integer()) {
      const int64_t n = v.get<int64_t>();
      if constexpr (std::is_integral_v<T>) {
        return n >= static_cast<int64_t>(Limits::min()) &&
               (n < 0 || static_cast<uint64_t>(n) <= static_cast<uint64_t>(Limits::max()));
      } else {
        return true;
      }
    }
    const double d = v.get<double>();
    if (!std::isfinite(d)) return false;
    if constexpr (std::is_integral_v<T>) {
      // Bounds that a double holds exactly: min is a power of two, max + 1 is one.
      return d > static_cast<double>(Limits::min()) - 1.0 && d < (static_cast<double>(Limits::max() / 2 + 1) * 2.0);
    } else {
      return d >= -static_cast<double>(Limits::max()) && d <= static_cast<double>(Limits::max());
    }
  }
};

}  // namespace Game::System::Data
