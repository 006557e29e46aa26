#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

double secondsFor(auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The sample that this share of the others doesn't exceed: 0.5 for the median, 1 for the largest.
inline double quantile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

} // namespace bench
