#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace platform {

/// Turns the mix down when it would clip, and eases it back up. A quieter mix passes untouched.
class Limiter {
public:
    static constexpr float kCeiling = 0.97f;

    /// Takes interleaved stereo.
    void process(std::span<float> samples) {
        for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
            m_peak = std::max({m_peak * kRelease, std::abs(samples[i]), std::abs(samples[i + 1]), kCeiling});
            const float gain = kCeiling / m_peak;
            samples[i] *= gain;
            samples[i + 1] *= gain;
        }
    }

private:
    /// For each sample: 6 dB in about 150 ms.
    static constexpr float kRelease = 0.9999f;

    float m_peak = kCeiling;
};

} // namespace platform
