#pragma once

#include <cstddef>

namespace bench {

/// How often this thread has called operator new, in the program and in the game's library alike.
std::size_t allocationCount();

/// How often `work` calls it.
std::size_t allocationsIn(auto&& work) {
    const std::size_t before = allocationCount();
    work();
    return allocationCount() - before;
}

} // namespace bench
