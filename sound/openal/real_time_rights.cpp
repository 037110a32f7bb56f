#include "sound/openal/real_time_rights.h"

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>

namespace sound {

namespace {

bool hasRealTimeLimit()
{
    rlimit limit{};
    return ::getrlimit(RLIMIT_RTPRIO, &limit) == 0 && (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > 0);
}

// The C library has no call for capabilities, and the capability library is not worth a
// dependency for one bit.
bool hasNiceCapability()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> data{};
    if (::syscall(SYS_capget, &header, data.data()) != 0)
        return false;
    return (data[CAP_TO_INDEX(CAP_SYS_NICE)].effective & CAP_TO_MASK(CAP_SYS_NICE)) != 0;
}

} // namespace

bool mayUseRealTimePriority() { return hasRealTimeLimit() || hasNiceCapability(); }

} // namespace sound
