#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/UI/Text.h"

namespace engine {
template <class R>
class RecordTable;
}  // namespace engine

// A label that formats its own authored text: the text the layout gave it is captured at the
// first Set and kept as the format; "{0}", "{1}"... take the values' text forms.
class UITextFormat {
 public:
  engine::Ref<engine::Text> text;

  template <class... Values>
  void Set(const Values&... value_) {
    if (!m_defStr) m_defStr = text->GetText();
    if constexpr (sizeof...(Values) > 0) text->SetText(Format(*m_defStr, {ToText(value_)...}));
  }

  // Placeholders without a value, and braces that hold no index, stay as written.
  static std::string Format(std::string_view format, const std::vector<std::string>& values);

  static void Fields(engine::RecordTable<UITextFormat>& t);

 private:
  template <class V>
  static std::string ToText(const V& value) {
    std::ostringstream out;
    out << value;
    return out.str();
  }

  std::optional<std::string> m_defStr;
};
