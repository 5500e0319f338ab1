#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Component;
class ContentStore;
class Object;
class Tracked;

// What a field needs while a template is read: references resolve by path relative to the
// template (or scene), assets load by content path, errors name the file and the object.
class FieldReader {
 public:
  virtual ~FieldReader() = default;
  virtual Object* ResolveObject(std::string_view path) const = 0;
  virtual ContentStore& Content() const = 0;
  virtual void Error(const std::string& message) const = 0;
  template <class A>
  std::shared_ptr<A> LoadAsset(std::string_view path) const;  // defined in Fields/FieldTraits.h
};

// What a field needs while a live object is cloned: a target inside the copied subtree maps to
// its copy, anything else to itself.
class FieldRemap {
 public:
  virtual ~FieldRemap() = default;
  virtual Tracked* Map(Tracked* original) const = 0;
};

// How a field's type is read and re-pointed in a copy: Fields/FieldTraits.h.
template <class T, class = void>
struct FieldTraits;

// The fields of a plain record held by value inside a component: Fields/RecordTable.h.
template <class R>
class RecordTable;

// One serialised field of a component class.
struct FieldInfo {
  std::string name;
  std::function<bool(Component&, const nlohmann::json&, const FieldReader&)> read;
  std::function<void(Component&, const Component&, const FieldRemap&)> copy;
};

// A component class lists its serialised fields once, in its .cpp, which includes
// Fields/FieldTraits.h (the traits Field reads with; without it Field does not compile); the header
// only declares
//   static void Fields(engine::FieldTable& t);
// and the .cpp has
//   void Button::Fields(FieldTable& t) { t.Field("interactable", &Button::interactable); }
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
