/*
 * Clears the permission-overriding capabilities on construction and puts the saved effective sets
 * back on destruction. Both ends act on the calling thread, so an instance should be created and
 * destroyed on the same one.
 */
#include "Tests/Support/EnforcedPermissions.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testing_support {

namespace {

// These are capabilities 1, 2 and 3, so the mask is 2 + 4 + 8 = 14 and lies wholly in the first
// 32-bit word.
constexpr uint32_t kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

bool GetCaps(__user_cap_data_struct (&data)[2]) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  return ::syscall(SYS_capget, &header, data) == 0;
}

bool SetCaps(__user_cap_data_struct (&data)[2]) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  return ::syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

EnforcedPermissions::EnforcedPermissions() {
  __user_cap_data_struct data[2]{};
  if (!GetCaps(data)) return;
  saved_[0] = data[0].effective;
  saved_[1] = data[1].effective;
  if ((data[0].effective & kOverrides) == 0) {
    active_ = true;
    return;
  }
  // The permitted set stays untouched, which is what lets the destructor raise these again.
  data[0].effective &= ~kOverrides;
  dropped_ = SetCaps(data);
  active_ = dropped_;
}

EnforcedPermissions::~EnforcedPermissions() {
  if (!dropped_) return;
  __user_cap_data_struct data[2]{};
  if (!GetCaps(data)) return;
  data[0].effective = saved_[0];
  data[1].effective = saved_[1];
  SetCaps(data);
}

}  // namespace testing_support
