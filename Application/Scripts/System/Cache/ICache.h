#pragma once

#include <optional>
#include <string>

#include "Application/Scripts/System/Cache/IExist.h"

// Records of type T stored by key. Declared for caches that keep several records; nothing
// implements it yet.
template <class T>
class ICache : public IExist {
 public:
  // False when the record could not be written.
  virtual bool Save(const std::string& key, const T& value) = 0;
  // None when no record is stored under the key.
  virtual std::optional<T> Load(const std::string& key) = 0;
};
