/*
 * Reads JSON by moving one position, pos_, forward over the bytes, without building a tree. Most
 * reads go through Peek, which skips whitespace and throws at the end of the text, so an error's
 * offset points at the offending token. Containers are read in a loop: begin, then the end test
 * before each member with a count that starts at zero, then the key and value. SkipValue runs the
 * same loop on itself for values the caller doesn't want.
 */
#include "Application/Scripts/System/Utility/Json/JsonReader.h"

#include <string>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void JsonReader::Fail(const char* what) const { throw JsonReadError(JsonReadError::Kind::Parse, pos_, what); }

void JsonReader::Overflow() const {
  throw JsonReadError(JsonReadError::Kind::Overflow, pos_, "number does not fit a 32-bit integer");
}

void JsonReader::SkipWhitespace() {
  while (pos_ < bytes_.size()) {
    const char c = bytes_[pos_];
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
    ++pos_;
  }
}

char JsonReader::Peek() {
  SkipWhitespace();
  if (pos_ >= bytes_.size()) Fail("unexpected end of JSON");
  return bytes_[pos_];
}

void JsonReader::Expect(char c, const char* what) {
  if (Peek() != c) Fail(what);
  ++pos_;
}

void JsonReader::ExpectLiteral(std::string_view literal) {
  if (bytes_.substr(pos_, literal.size()) != literal) Fail("unknown literal");
  pos_ += literal.size();
}

bool JsonReader::ReadIsNull() {
  SkipWhitespace();
  // Near the end substr returns fewer bytes, which simply don't match.
  if (bytes_.substr(pos_, 4) != "null") return false;
  pos_ += 4;
  return true;
}

void JsonReader::ReadBeginObject() { Expect('{', "expected an object"); }

bool JsonReader::ReadIsEndObjectWithSkipValueSeparator(int& count) {
  if (Peek() == '}') {
    ++pos_;
    return true;
  }
  // Only the comma is consumed here, so in {"a":1,} the brace after it fails as a missing key.
  if (count++ > 0) Expect(',', "expected ',' or '}'");
  return false;
}

void JsonReader::ReadBeginArray() { Expect('[', "expected an array"); }

bool JsonReader::ReadIsEndArrayWithSkipValueSeparator(int& count) {
  if (Peek() == ']') {
    ++pos_;
    return true;
  }
  if (count++ > 0) Expect(',', "expected ',' or ']'");
  return false;
}

std::string_view JsonReader::ReadPropertyNameRaw() {
  Expect('"', "expected a key");
  const size_t start = pos_;
  while (pos_ < bytes_.size() && bytes_[pos_] != '"') pos_ += bytes_[pos_] == '\\' ? 2 : 1;
  // A backslash as the last byte moves pos_ one past the size, hence >= and not ==.
  if (pos_ >= bytes_.size()) Fail("unterminated key");
  const auto key = bytes_.substr(start, pos_ - start);
  ++pos_;
  Expect(':', "expected ':'");
  return key;
}

int32_t JsonReader::ReadInt32() {
  const char first = Peek();
  const bool negative = first == '-';
  if (negative) ++pos_;
  if (pos_ >= bytes_.size() || !IsDigit(bytes_[pos_])) Fail("expected an integer");
  // The negative side reaches one further: -2147483648 fits, 2147483648 does not.
  const uint64_t limit = negative ? 2147483648u : 2147483647u;
  uint64_t magnitude = 0;
  bool overflow = false;
  const size_t start = pos_;
  while (pos_ < bytes_.size() && IsDigit(bytes_[pos_])) {
    // Once over the limit, magnitude stops growing so it can't wrap round; the remaining digits
    // are still consumed, which lets the format checks below come first. 99999999999.5 is
    // therefore a parse error, not an overflow.
    if (!overflow) {
      magnitude = magnitude * 10 + static_cast<uint64_t>(bytes_[pos_] - '0');
      overflow = magnitude > limit;
    }
    ++pos_;
  }
  // "0" and "-0" pass, "007" fails.
  if (bytes_[start] == '0' && pos_ - start > 1) Fail("leading zero");
  if (pos_ < bytes_.size() && (bytes_[pos_] == '.' || bytes_[pos_] == 'e' || bytes_[pos_] == 'E')) {
    Fail("expected a whole number");
  }
  if (overflow) Overflow();
  // Negated in 64 bits, since 2147483648 has no positive 32-bit form.
  return negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude)) : static_cast<int32_t>(magnitude);
}

bool JsonReader::ReadBoolean() {
  const char c = Peek();
  if (c == 't') {
    ExpectLiteral("true");
    return true;
  }
  if (c == 'f') {
    ExpectLiteral("false");
    return false;
  }
  Fail("expected true or false");
}

void JsonReader::SkipValue() { SkipValue(0); }

void JsonReader::SkipValue(int depth) {
  // Bounds the recursion, so deeply nested text ends in an error instead of exhausting the stack.
  if (depth > kMaxDepth) Fail("nested too deep");
  const char c = Peek();
  // Each nesting level counts its own members.
  int count = 0;
  switch (c) {
    case '{':
      ++pos_;
      while (!ReadIsEndObjectWithSkipValueSeparator(count)) {
        ReadPropertyNameRaw();
        SkipValue(depth + 1);
      }
      return;
    case '[':
      ++pos_;
      while (!ReadIsEndArrayWithSkipValueSeparator(count)) SkipValue(depth + 1);
      return;
    case '"': SkipString(); return;
    case 't': ExpectLiteral("true"); return;
    case 'f': ExpectLiteral("false"); return;
    case 'n': ExpectLiteral("null"); return;
    default:
      if (c == '-' || IsDigit(c)) {
        SkipNumber();
        return;
      }
      Fail("unexpected character");
  }
}

void JsonReader::SkipString() {
  ++pos_;
  while (pos_ < bytes_.size() && bytes_[pos_] != '"') pos_ += bytes_[pos_] == '\\' ? 2 : 1;
  if (pos_ >= bytes_.size()) Fail("unterminated string");
  ++pos_;
}

void JsonReader::SkipNumber() {
  // Requires at least one digit wherever it is called, so "-", "1." and "1e+" all fail.
  auto digits = [this] {
    const size_t start = pos_;
    while (pos_ < bytes_.size() && IsDigit(bytes_[pos_])) ++pos_;
    if (pos_ == start) Fail("malformed number");
  };
  if (bytes_[pos_] == '-') ++pos_;
  digits();
  if (pos_ < bytes_.size() && bytes_[pos_] == '.') {
    ++pos_;
    digits();
  }
  if (pos_ < bytes_.size() && (bytes_[pos_] == 'e' || bytes_[pos_] == 'E')) {
    ++pos_;
    if (pos_ < bytes_.size() && (bytes_[pos_] == '+' || bytes_[pos_] == '-')) ++pos_;
    digits();
  }
}
