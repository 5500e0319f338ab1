/*
 * Converts between UTF-8 bytes and code points and tells which characters are wide. Next reads one
 * code point and moves the position on, Append writes one, and Sanitise chains the two over a
 * whole text, so malformed input comes out as well-formed UTF-8.
 */
#include "Platform/Engine/UI/Utf8.h"

namespace engine {

// The caller must pass a position inside the text. At least one byte is consumed each time, so
// loops over it end. E2 82 AC starts as 0x2, becomes 0x82 and ends as 0x20AC.
char32_t Utf8::Next(std::string_view text, size_t& at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  int length;
  char32_t cp;
  // The smallest code point that needs this length. It exposes overlong forms: C0 80 decodes to 0,
  // below 0x80, and is replaced.
  char32_t min;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, cp = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, cp = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, cp = lead & 0x07, min = 0x10000;
  } else {
    ++at;
    return kReplacement;
  }
  for (int i = 1; i < length; ++i) {
    if (at + i >= text.size() || (byte(at + i) & 0xC0) != 0x80) {
      at += i;  // resynchronise on the byte that broke the sequence
      return kReplacement;
    }
    cp = (cp << 6) | (byte(at + i) & 0x3F);
  }
  // Moves on before the range check, so a complete but invalid sequence such as the surrogate ED
  // A0 80 yields a single replacement.
  at += length;
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
  return cp;
}

// Does not check its input: surrogates and values above 0x10FFFF must be kept out by the caller,
// as Next does.
void Utf8::Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Utf8::Sanitise(std::string_view text) {
  std::string out;
  // Only a first guess, since one malformed byte grows into the three bytes of U+FFFD.
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) Append(out, Next(text, at));
  return out;
}

bool Utf8::IsWide(char32_t cp) {
  return (cp >= 0x1100 && cp <= 0x115F) ||    // Hangul Jamo
         (cp >= 0x2E80 && cp <= 0x303E) ||    // CJK radicals, punctuation
         (cp >= 0x3041 && cp <= 0x33FF) ||    // kana, CJK symbols
         (cp >= 0x3400 && cp <= 0x4DBF) ||    // CJK extension A
         (cp >= 0x4E00 && cp <= 0x9FFF) ||    // CJK unified ideographs
         (cp >= 0xA000 && cp <= 0xA4CF) ||    // Yi
         (cp >= 0xAC00 && cp <= 0xD7A3) ||    // Hangul syllables
         (cp >= 0xF900 && cp <= 0xFAFF) ||    // CJK compatibility
         (cp >= 0xFE30 && cp <= 0xFE4F) ||    // CJK compatibility forms
         (cp >= 0xFF00 && cp <= 0xFF60) ||    // full-width forms
         (cp >= 0xFFE0 && cp <= 0xFFE6) ||    // full-width signs
         (cp >= 0x1F300 && cp <= 0x1F64F) ||  // pictographs
         (cp >= 0x20000 && cp <= 0x3FFFD);    // CJK extensions B and on
}

}  // namespace engine
