#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 as the text labels take it: decoding never fails, a malformed byte reads as U+FFFD.
class Utf8 {
 public:
  static constexpr char32_t kReplacement = 0xFFFD;

  // Decodes the code point at `at` and moves `at` past it.
  static char32_t Next(std::string_view text, size_t& at);
  // The same text with every malformed sequence replaced by U+FFFD.
  static std::string Sanitise(std::string_view text);
  static void Append(std::string& out, char32_t cp);
  // East Asian wide and full-width characters: CJK, kana, Hangul, full-width forms.
  static bool IsWide(char32_t cp);
};

}  // namespace engine
