#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Appends compact JSON tokens to one UTF-8 buffer; formatters write members as prepared raw
// key strings followed by their values.
class JsonWriter {
 public:
  void WriteRaw(std::string_view bytes) { buffer_.append(bytes); }
  void WriteNull() { buffer_ += "null"; }
  void WriteBoolean(bool value) { buffer_ += value ? "true" : "false"; }
  void WriteInt32(int32_t value);
  void WriteBeginObject() { buffer_ += '{'; }
  void WriteEndObject() { buffer_ += '}'; }
  void WriteBeginArray() { buffer_ += '['; }
  void WriteEndArray() { buffer_ += ']'; }
  void WriteValueSeparator() { buffer_ += ','; }

  void Reserve(size_t bytes) { buffer_.reserve(bytes); }
  const std::string& Text() const { return buffer_; }
  std::string Take() { return std::move(buffer_); }

 private:
  std::string buffer_;
};
