#pragma once

#include <filesystem>

namespace bench {

/// What Linux knows of a running process's memory and processor time. A megabyte is a million bytes.
class ProcessUsage {
public:
    explicit ProcessUsage(int processId);

    double residentMegabytes() const { return statusMegabytes("VmRSS:"); }
    double peakMegabytes() const { return statusMegabytes("VmHWM:"); }
    /// Lets the peak start again from what is resident now.
    void forgetPeak() const;

    /// Of all its threads.
    double processorSeconds() const;

private:
    double statusMegabytes(std::string_view field) const;

    int m_id;
    std::filesystem::path m_folder;
};

} // namespace bench
