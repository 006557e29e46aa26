#pragma once

#include <string>

namespace platform {

/// Something that the game asked of the headless host.
struct HostEvent {
    enum class Kind { Effect, Music, Vibrate, Activity, Missing };

    Kind kind;
    std::string subject{};  ///< The path, or the activity's method.
    std::string argument{}; ///< Of the activity's method.
    float seconds = 0;      ///< Of a vibration.
};

} // namespace platform
