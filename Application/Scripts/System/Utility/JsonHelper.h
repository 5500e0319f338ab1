#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Application/Scripts/System/Utility/JsonSerialize.h"

// Compact JSON text of whole lists and maps through the JsonSerialize wrappers. Reads throw
// nlohmann::json::exception for text that is not JSON or elements of the wrong kind, and
// std::invalid_argument for JSON that is no object or a map with a repeated key.
class JsonHelper {
 public:
  template <class T>
  static std::string ToJson(const std::vector<T>& list_) {
    return JsonSerialize<T>(list_).Write().dump();
  }
  template <class TKey, class TValue>
  static std::string ToJson(const std::map<TKey, TValue>& dic_) {
    return JsonSerialize<TKey, TValue>(dic_).Write().dump();
  }
  template <class T>
  static std::vector<T> FromJson(std::string_view string_) {
    JsonSerialize<T> wrapper;
    wrapper.Read(Object(string_));
    return wrapper.ToList();
  }
  template <class TKey, class TValue>
  static std::map<TKey, TValue> FromJson(std::string_view string_) {
    JsonSerialize<TKey, TValue> wrapper;
    wrapper.Read(Object(string_));
    return wrapper.ToDictionary();
  }

 private:
  static nlohmann::json Object(std::string_view text) {
    auto json = nlohmann::json::parse(text);
    if (!json.is_object()) throw std::invalid_argument("JsonHelper: expected a JSON object");
    return json;
  }
};
