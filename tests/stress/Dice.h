#pragma once

#include <cstdint>
#include <iterator>
#include <random>

/// Random choices that are the same for a seed with every standard library.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_engine(seed) {}

    std::uint32_t bits() { return static_cast<std::uint32_t>(m_engine()); }
    /// Both ends included.
    int between(int low, int high) { return static_cast<int>(low + bits() % (std::int64_t{high} - low + 1)); }
    bool oneIn(int times) { return between(1, times) == 1; }

    /// The range must not be empty.
    auto among(const auto& range) { return *std::next(std::begin(range), bits() % std::size(range)); }
    template <class T>
    T among(std::initializer_list<T> values) {
        return values.begin()[bits() % values.size()];
    }

private:
    std::mt19937 m_engine;
};
