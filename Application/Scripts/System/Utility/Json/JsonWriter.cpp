/*
 * Formats on the stack; the longest value, -2147483648, takes 11 characters.
 */
#include "Application/Scripts/System/Utility/Json/JsonWriter.h"

#include <charconv>

void JsonWriter::WriteInt32(int32_t value) {
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  buffer_.append(digits, end);
}
