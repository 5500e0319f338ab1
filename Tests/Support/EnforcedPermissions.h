#pragma once

#include <cstdint>

namespace testing_support {

// While it lives, file permissions bind this process even when it runs as root: the
// capabilities that override them are dropped from the effective set and raised again after.
// Outside root it changes nothing. Lets a test see a read-only folder refuse a write.
class EnforcedPermissions {
 public:
  EnforcedPermissions();
  ~EnforcedPermissions();
  EnforcedPermissions(const EnforcedPermissions&) = delete;
  EnforcedPermissions& operator=(const EnforcedPermissions&) = delete;

  // False when the capabilities could not be dropped; the test should skip then.
  bool Active() const { return active_; }

 private:
  uint32_t saved_[2] = {0, 0};
  bool dropped_ = false;
  bool active_ = false;
};

}  // namespace testing_support
