#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Application/Scripts/System/Utility/Json/JsonReadError.h"

// A pull reader over the bytes of one JSON text, for hand-made formatters. Whitespace between
// tokens is skipped; every malformed token throws JsonReadError. Reads stop at the end of the
// value asked for: bytes after it are never examined.
class JsonReader {
 public:
  explicit JsonReader(std::string_view bytes) : bytes_(bytes) {}

  // Consumes a null literal when one comes next.
  bool ReadIsNull();
  void ReadBeginObject();
  // True (and consumed) at the closing brace; otherwise consumes the comma before every
  // member but the first and counts the member.
  bool ReadIsEndObjectWithSkipValueSeparator(int& count);
  void ReadBeginArray();
  bool ReadIsEndArrayWithSkipValueSeparator(int& count);
  // The key's bytes between its quotes, escapes left as written; consumes the colon too.
  std::string_view ReadPropertyNameRaw();
  // A whole decimal number: fractions, exponents and quoted numbers are parse errors, a value
  // outside 32 bits an overflow error.
  int32_t ReadInt32();
  bool ReadBoolean();
  // Any one value, nested ones included.
  void SkipValue();

  size_t Offset() const { return pos_; }

 private:
  static constexpr int kMaxDepth = 256;

  void SkipWhitespace();
  char Peek();
  void Expect(char c, const char* what);
  void ExpectLiteral(std::string_view literal);
  void SkipString();
  void SkipNumber();
  void SkipValue(int depth);
  [[noreturn]] void Fail(const char* what) const;
  [[noreturn]] void Overflow() const;

  std::string_view bytes_;
  size_t pos_ = 0;
};
