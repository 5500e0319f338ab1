#pragma once

// Something stored that may or may not be there.
class IExist {
 public:
  virtual ~IExist() = default;
  virtual bool IsExist() = 0;
};
