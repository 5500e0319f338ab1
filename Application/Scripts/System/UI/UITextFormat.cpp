/*
 * Copies a format string in one pass from left to right, putting in values for numbered
 * placeholders. Inserted text is not scanned again, so a value containing "{1}" stays literal.
 */
#include "Application/Scripts/System/UI/UITextFormat.h"

#include "Platform/Engine/Fields/FieldTraits.h"

std::string UITextFormat::Format(std::string_view format, const std::vector<std::string>& values) {
  std::string out;
  out.reserve(format.size());
  size_t i = 0;
  while (i < format.size()) {
    if (format[i] == '{') {
      const size_t close = format.find('}', i + 1);
      // Refuses "{}" and allows at most nine digits, which keeps index from overflowing.
      if (close != std::string_view::npos && close > i + 1 && close - i <= 10) {
        size_t index = 0;
        bool digits = true;
        for (size_t k = i + 1; k < close; ++k) {
          if (format[k] < '0' || format[k] > '9') {
            digits = false;
            break;
          }
          index = index * 10 + static_cast<size_t>(format[k] - '0');
        }
        if (digits && index < values.size()) {
          out += values[index];
          i = close + 1;
          continue;
        }
      }
    }
    // Only this character is copied, so "{{0}" with the value "x" gives "{x".
    out += format[i++];
  }
  return out;
}

void UITextFormat::Fields(engine::RecordTable<UITextFormat>& t) { t.Field("text", &UITextFormat::text); }
