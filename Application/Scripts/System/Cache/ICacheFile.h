#pragma once

#include "Platform/SaveFile/SaveSettings.h"

// A cache kept in a save file.
class ICacheFile {
 public:
  virtual ~ICacheFile() = default;
  virtual const savefile::SaveSettings& Options() const = 0;
};
