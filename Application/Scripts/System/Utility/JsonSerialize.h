#pragma once

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

// Wrapper records that give whole lists and maps a JSON object form: a list as {"m_list": [...]},
// a map as {"m_keys": [...], "m_values": [...]} in the map's order.
template <class... Types>
class JsonSerialize;

template <class Type>
class JsonSerialize<Type> {
 public:
  JsonSerialize() = default;
  explicit JsonSerialize(std::vector<Type> list_) : m_list(std::move(list_)) {}

  const std::vector<Type>& ToList() const { return m_list; }

  nlohmann::json Write() const { return nlohmann::json{{"m_list", m_list}}; }
  // A missing list reads as empty.
  void Read(const nlohmann::json& json) {
    m_list.clear();
    if (auto it = json.find("m_list"); it != json.end() && !it->is_null()) m_list = it->template get<std::vector<Type>>();
  }

 private:
  std::vector<Type> m_list;
};

template <class TKey, class TValue>
class JsonSerialize<TKey, TValue> {
 public:
  JsonSerialize() = default;
  explicit JsonSerialize(std::map<TKey, TValue> target_) : m_dic(std::move(target_)) {}

  const std::map<TKey, TValue>& ToDictionary() const { return m_dic; }

  nlohmann::json Write() {
    OnBeforeSerialize();
    return nlohmann::json{{"m_keys", m_keys}, {"m_values", m_values}};
  }
  void Read(const nlohmann::json& json) {
    m_keys.clear();
    m_values.clear();
    if (auto it = json.find("m_keys"); it != json.end() && !it->is_null()) m_keys = it->template get<std::vector<TKey>>();
    if (auto it = json.find("m_values"); it != json.end() && !it->is_null()) m_values = it->template get<std::vector<TValue>>();
    OnAfterDeserialize();
  }

 private:
  void OnBeforeSerialize() {
    m_keys.clear();
    m_values.clear();
    for (const auto& [key, value] : m_dic) {
      m_keys.push_back(key);
      m_values.push_back(value);
    }
  }
  // Pairs up to the shorter list; a repeated key fails the whole read.
  void OnAfterDeserialize() {
    std::map<TKey, TValue> dic;
    const size_t m = std::min(m_keys.size(), m_values.size());
    for (size_t i = 0; i < m; ++i) {
      if (!dic.emplace(m_keys[i], m_values[i]).second) throw std::invalid_argument("JsonSerialize: repeated key");
    }
    m_dic = std::move(dic);
  }

  std::vector<TKey> m_keys;
  std::vector<TValue> m_values;
  std::map<TKey, TValue> m_dic;
};
