#pragma once

namespace sound {

// This process may give a thread of its own a real-time priority: it has a real-time priority
// limit above 0 or the right to raise priorities (CAP_SYS_NICE). Asking without either fails, and
// OpenAL Soft says so on stderr at every start of its mixer.
bool mayUseRealTimePriority();

} // namespace sound
