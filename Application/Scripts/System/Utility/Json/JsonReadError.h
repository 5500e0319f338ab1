#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

// Why a JSON body could not be read, and at which byte.
class JsonReadError : public std::runtime_error {
 public:
  enum class Kind { Parse, Overflow };

  JsonReadError(Kind kind, size_t offset, const std::string& what);

  Kind ErrorKind() const { return kind_; }
  size_t Offset() const { return offset_; }

 private:
  Kind kind_;
  size_t offset_;
};
