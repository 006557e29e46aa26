#pragma once

#include "support/Process.h"

#include <algorithm>
#include <cmath>
#include <span>

/// Interleaved stereo samples.
using Samples = std::vector<float>;

inline float peakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The file into which SDL's disk audio driver writes the mixer's output.
class Recording {
public:
    static constexpr std::size_t kSamplesPerSecond = 2 * 44100;

    std::string file() const { return m_folder / "output.raw"; }
    /// What makes a `Process` play into it.
    Process::Words environment() const { return {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + file()}; }

    /// The number of samples so far.
    std::size_t length() const { return std::filesystem::file_size(file()) / sizeof(float) / 2 * 2; }

    /// Waits until that stretch has been played.
    Samples read(std::size_t from, double seconds) const {
        Samples samples(static_cast<std::size_t>(seconds * kSamplesPerSecond));
        if (!eventually([&] { return length() >= from + samples.size(); }))
            throw std::runtime_error("The recording has stopped");
        std::ifstream(file(), std::ios::binary)
            .seekg(from * sizeof(float))
            .read(reinterpret_cast<char*>(samples.data()), std::span(samples).size_bytes());
        return samples;
    }

    /// What comes next, once what is already mixed has passed.
    Samples listen(double seconds) const { return read(length() + kSamplesPerSecond / 10, seconds); }

private:
    TempFolder m_folder;
};
