#pragma once

#include "Application/Scripts/System/Cache/IExist.h"

// One stored record of type T, saved and deleted whole.
template <class T>
class ICacheSimple : public IExist {
 public:
  // False when the record could not be written; it is kept in memory all the same.
  virtual bool Save(const T& value) = 0;
  virtual void Delete() = 0;
};
