#pragma once
#include <cstddef>

namespace platform {

// Asks the system to back a large buffer that is about to be filled with large pages
// where it can: a buffer of many megabytes then costs a few page faults instead of one
// for every 4 KiB, which is most of what filling it costs on virtual machines. Call it
// before the buffer is first written; it changes nothing of the buffer's contents and
// does nothing where the system offers no such advice.
void adviseLargePages(void* data, std::size_t bytes);

} // namespace platform
