/*
 * Reads a process's memory figures from its folder under /proc and its processor time from its CPU
 * clock, and throws std::runtime_error when either can't be had.
 */
#include "bench/ProcessUsage.h"

#include <ctime>
#include <fstream>

namespace bench {

ProcessUsage::ProcessUsage(int processId) : m_id(processId), m_folder("/proc/" + std::to_string(processId)) {}

void ProcessUsage::forgetPeak() const {
    std::ofstream(m_folder / "clear_refs") << 5;
}

double ProcessUsage::processorSeconds() const {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(m_id, &clock) != 0 || clock_gettime(clock, &time) != 0)
        throw std::runtime_error("Can't read the processor time of " + m_folder.string());
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double ProcessUsage::statusMegabytes(std::string_view field) const {
    std::ifstream status(m_folder / "status");
    for (std::string line; std::getline(status, line);) {
        // The number after the name is in units of 1024 bytes, and stod skips the padding and
        // stops at the unit: 2000 kB gives 2000 * 1024 / 1e6 = 2.048.
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) * 1024 / 1e6;
    }
    throw std::runtime_error("Can't read the memory of " + m_folder.string());
}

} // namespace bench
