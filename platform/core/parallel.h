#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <future>
#include <thread>
#include <vector>

namespace platform {

// Lists of at least this many items per thread are sorted, checked and laid out side by
// side: a list of 100,000 records already takes several milliseconds a pass.
constexpr size_t kListItemsPerPart = size_t(1) << 15;

// How many parts a job over n items is worth cutting into: one part per perPart items (at
// least one), at most four and at most the hardware's threads.
inline int partsFor(size_t n, size_t perPart)
{
    const size_t threads = std::max(1u, std::thread::hardware_concurrency());
    return static_cast<int>(std::min({n / std::max<size_t>(perPart, 1) + 1, size_t(4), threads}));
}

// Runs work(part, begin, end) for the parts of [0, n) cut into `parts` ranges of nearly
// equal size, side by side: the first on the calling thread, each other one on a thread of
// its own (or on the calling thread when no thread can be had). Returns when every part
// has ended; an exception thrown by a part is thrown again here, after all have ended.
template <class Work>
void inParallel(size_t n, int parts, Work work)
{
    parts = std::max(parts, 1);
    const auto bound = [n, parts](int part) { return n * static_cast<size_t>(part) / static_cast<size_t>(parts); };
    std::vector<std::future<void>> others;
    others.reserve(static_cast<size_t>(parts));
    std::exception_ptr failure;
    for (int part = 1; part < parts; ++part) {
        bool started = false;
        try {
            others.push_back(std::async(std::launch::async, [&work, part, b = bound(part), e = bound(part + 1)] {
                work(part, b, e);
            }));
            started = true;
        } catch (...) {
        }
        if (!started) {
            try {
                work(part, bound(part), bound(part + 1));
            } catch (...) {
                failure = std::current_exception();
            }
        }
    }
    try {
        work(0, size_t(0), bound(1));
    } catch (...) {
        failure = std::current_exception();
    }
    for (std::future<void>& f : others) {
        try {
            f.get();
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace platform
