#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Content/Asset.h"
#include "Platform/Engine/Content/ContentStore.h"
#include "Platform/Engine/Content/JsonValues.h"
#include "Platform/Engine/Fields/RecordTable.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Engine/Math/RectOffset.h"
#include "Platform/Engine/Math/Vec2.h"
#include "Platform/Engine/Math/Vec3.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/FieldTable.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/Objects/Ref.h"

// How each kind of field is read from a template's JSON and re-pointed when an object is
// cloned. Heavy (the whole JSON library): included only by the .cpp files that list a class's
// fields, never by a header.

namespace engine {

template <class A>
std::shared_ptr<A> FieldReader::LoadAsset(std::string_view path) const {
  return Content().template Load<A>(path);
}

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_same_v<T, std::string>>> {
  static bool Read(T& out, const nlohmann::json& j, const FieldReader&) {
    if constexpr (std::is_same_v<T, bool>) {
      if (!j.is_boolean()) return false;
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!j.is_string()) return false;
    } else if constexpr (std::is_integral_v<T>) {
      if (!j.is_number_integer()) return false;
    } else {
      if (!j.is_number()) return false;
    }
    out = j.get<T>();
    return true;
  }
  static T Remap(const T& v, const FieldRemap&) { return v; }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
  static bool Read(T& out, const nlohmann::json& j, const FieldReader&) {
    if (!j.is_number_integer()) return false;
    out = static_cast<T>(j.get<std::underlying_type_t<T>>());
    return true;
  }
  static T Remap(const T& v, const FieldRemap&) { return v; }
};

template <>
struct FieldTraits<Vec2> {
  static bool Read(Vec2& out, const nlohmann::json& j, const FieldReader&) { return ReadVec2(out, j); }
  static Vec2 Remap(const Vec2& v, const FieldRemap&) { return v; }
};
template <>
struct FieldTraits<Vec3> {
  static bool Read(Vec3& out, const nlohmann::json& j, const FieldReader&) { return ReadVec3(out, j); }
  static Vec3 Remap(const Vec3& v, const FieldRemap&) { return v; }
};
template <>
struct FieldTraits<Color> {
  static bool Read(Color& out, const nlohmann::json& j, const FieldReader&) { return ReadColor(out, j); }
  static Color Remap(const Color& v, const FieldRemap&) { return v; }
};

// [left, right, top, bottom], whole numbers.
template <>
struct FieldTraits<RectOffset> {
  static bool Read(RectOffset& out, const nlohmann::json& j, const FieldReader&);
  static RectOffset Remap(const RectOffset& v, const FieldRemap&) { return v; }
};

// An object or component reference: the path of an object in the same template; for a
// component type, the first component of that type on it. null is none.
template <class T>
struct FieldTraits<Ref<T>> {
  static bool Read(Ref<T>& out, const nlohmann::json& j, const FieldReader& reader) {
    if (j.is_null()) {
      out = nullptr;
      return true;
    }
    if (!j.is_string()) return false;
    Object* target = reader.ResolveObject(j.get<std::string>());
    if (!target) {
      reader.Error("no object at \"" + j.get<std::string>() + "\"");
      return true;
    }
    if constexpr (std::is_same_v<T, Object>) {
      out = target;
    } else {
      T* component = target->GetComponent<T>();
      if (!component) reader.Error("object \"" + j.get<std::string>() + "\" has no component of the field's type");
      out = component;
    }
    return true;
  }
  static Ref<T> Remap(const Ref<T>& v, const FieldRemap& remap) {
    T* target = v.Get();
    if (!target) return {};
    const Tracked* tracked;
    if constexpr (std::is_base_of_v<Tracked, T>) {
      tracked = target;
    } else {
      tracked = dynamic_cast<const Tracked*>(target);
    }
    Tracked* mapped = remap.Map(const_cast<Tracked*>(tracked));
    return Ref<T>(dynamic_cast<T*>(mapped));
  }
};

// An asset by content path; null is none.
template <class A>
struct FieldTraits<std::shared_ptr<A>, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
  static bool Read(std::shared_ptr<A>& out, const nlohmann::json& j, const FieldReader& reader) {
    if (j.is_null()) {
      out = nullptr;
      return true;
    }
    if (!j.is_string()) return false;
    out = reader.template LoadAsset<A>(j.get<std::string>());
    return true;
  }
  static std::shared_ptr<A> Remap(const std::shared_ptr<A>& v, const FieldRemap&) { return v; }
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static bool Read(std::vector<T>& out, const nlohmann::json& j, const FieldReader& reader) {
    if (!j.is_array()) return false;
    std::vector<T> values(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      if (!FieldTraits<T>::Read(values[i], j[i], reader)) return false;
    }
    out = std::move(values);
    return true;
  }
  static std::vector<T> Remap(const std::vector<T>& v, const FieldRemap& remap) {
    std::vector<T> out;
    out.reserve(v.size());
    for (const auto& e : v) out.push_back(FieldTraits<T>::Remap(e, remap));
    return out;
  }
};

// A record with its own field list (see RecordTable).
template <class R>
  requires requires(RecordTable<R>& t) { R::Fields(t); }
struct FieldTraits<R> {
  static bool Read(R& out, const nlohmann::json& j, const FieldReader& reader) {
    if (!j.is_object()) return false;
    const auto& table = RecordTable<R>::Of();
    for (const auto& [key, value] : j.items()) {
      const typename RecordTable<R>::Entry* entry = nullptr;
      for (const auto& e : table.Entries()) {
        if (e.name == key) entry = &e;
      }
      if (!entry) {
        reader.Error("record has no field \"" + key + "\"");
      } else if (!entry->read(out, value, reader)) {
        reader.Error("record field \"" + key + "\" has a value of the wrong kind");
      }
    }
    return true;
  }
  static R Remap(const R& v, const FieldRemap& remap) {
    R out = v;
    for (const auto& e : RecordTable<R>::Of().Entries()) e.remap(out, v, remap);
    return out;
  }
};

}  // namespace engine
