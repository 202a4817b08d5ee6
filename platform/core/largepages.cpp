#include "platform/core/largepages.h"

#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {

void adviseLargePages(void* data, std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Only whole large pages can be backed so; smaller buffers are not worth the call.
    constexpr std::uintptr_t kLarge = std::uintptr_t(2) << 20;
    if (bytes < kLarge)
        return;
    const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(data) + page - 1) & ~(page - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(page - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);   // advice only: a refusal changes nothing
#else
    (void)data;
    (void)bytes;
#endif
}

} // namespace platform
