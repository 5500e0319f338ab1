#pragma once

#include <cstdint>
#include <string>

#include "Application/Scripts/System/App/AppSave/AppSave.h"

// The "User" preference group. The user's data lives in the save file; nothing reads these.
class AppSaveUser : public AppSave {
 public:
  int32_t SelectedOjisan() const { return Get("SelectedOjisan", int32_t{1}); }
  void SetSelectedOjisan(int32_t value) { Set("SelectedOjisan", value); }
  int32_t FireCount() const { return Get("FireCount", int32_t{0}); }
  void SetFireCount(int32_t value) { Set("FireCount", value); }
  int32_t ReadFireCount() const { return Get("ReadFireCount", int32_t{0}); }
  void SetReadFireCount(int32_t value) { Set("ReadFireCount", value); }

  void DeleteAll() override;

 protected:
  std::string GroupKey() const override { return "User"; }
};
