#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Objects/FieldTable.h"

namespace engine {

// A plain record held by value inside a component (a button wrapper, say), serialised as a
// JSON object of its own fields. The record declares
//   static void Fields(engine::RecordTable<ButtonExt>& t);
// and lists them once in its .cpp, which includes FieldTraits.h:
//   void ButtonExt::Fields(engine::RecordTable<ButtonExt>& t) { t.Field("button", &ButtonExt::button); }
// Reached through FieldTraits.h, which has the traits its Field uses.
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

}  // namespace engine
