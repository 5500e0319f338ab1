#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Content/Asset.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Engine/Math/Vec3.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/Objects/Ref.h"

namespace engine {

class ContentStore;

// What a field needs while a template is read: references resolve by path relative to the
// template (or scene), assets load by content path, errors name the file and the object.
class FieldReader {
 public:
  virtual ~FieldReader() = default;
  virtual Object* ResolveObject(std::string_view path) const = 0;
  virtual ContentStore& Content() const = 0;
  virtual void Error(const std::string& message) const = 0;
  template <class A>
  std::shared_ptr<A> LoadAsset(std::string_view path) const;  // defined in ContentStore.h
};

// What a field needs while a live object is cloned: a target inside the copied subtree maps to
// its copy, anything else to itself.
class FieldRemap {
 public:
  virtual ~FieldRemap() = default;
  virtual Tracked* Map(Tracked* original) const = 0;
};

template <class T, class = void>
struct FieldTraits;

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

bool ReadVec2(Vec2& out, const nlohmann::json& j);
bool ReadVec3(Vec3& out, const nlohmann::json& j);
// [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
bool ReadColor(Color& out, const nlohmann::json& j);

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

// A plain record held by value inside a component (a button wrapper, say), serialised as a
// JSON object of its own fields. The record lists them once, next to the class:
//   static void Fields(engine::RecordTable<ButtonExt>& t) { t.Field("button", &ButtonExt::button); }
template <class R>
class RecordTable {
 public:
  struct Entry {
    std::string name;
    std::function<bool(R&, const nlohmann::json&, const FieldReader&)> read;
    std::function<void(R&, const R&, const FieldRemap&)> remap;
  };

  template <class M>
  RecordTable& Field(std::string name, M R::*member) {
    entries_.push_back(Entry{
        std::move(name),
        [member](R& r, const nlohmann::json& j, const FieldReader& reader) { return FieldTraits<M>::Read(r.*member, j, reader); },
        [member](R& dst, const R& src, const FieldRemap& remap) { dst.*member = FieldTraits<M>::Remap(src.*member, remap); }});
    return *this;
  }
  const std::vector<Entry>& Entries() const { return entries_; }

  static const RecordTable& Of() {
    static const RecordTable table = [] {
      RecordTable t;
      R::Fields(t);
      return t;
    }();
    return table;
  }

 private:
  std::vector<Entry> entries_;
};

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

// One serialised field of a component class.
struct FieldInfo {
  std::string name;
  std::function<bool(Component&, const nlohmann::json&, const FieldReader&)> read;
  std::function<void(Component&, const Component&, const FieldRemap&)> copy;
};

// A component class lists its serialised fields once, next to the class:
//   static void Fields(engine::FieldTable& t) { t.Field("interactable", &Button::interactable); }
// A derived class calls its base's Fields first.
class FieldTable {
 public:
  template <class C, class M>
  FieldTable& Field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<Component, C>);
    fields_.push_back(FieldInfo{
        std::move(name),
        [member](Component& c, const nlohmann::json& j, const FieldReader& reader) {
          return FieldTraits<M>::Read(static_cast<C&>(c).*member, j, reader);
        },
        [member](Component& dst, const Component& src, const FieldRemap& remap) {
          static_cast<C&>(dst).*member = FieldTraits<M>::Remap(static_cast<const C&>(src).*member, remap);
        }});
    return *this;
  }
  const std::vector<FieldInfo>& Fields() const { return fields_; }

 private:
  std::vector<FieldInfo> fields_;
};

}  // namespace engine
