#pragma once

#include <SDL.h>

namespace platform {

/// Keeps one of SDL's subsystems running, if it can be started.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 subsystem) : m_subsystem(subsystem) {
        // What a signal means is for the host to decide.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        m_running = SDL_InitSubSystem(subsystem) == 0;
    }
    ~SdlSubsystem() {
        if (m_running)
            SDL_QuitSubSystem(m_subsystem);
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    bool isRunning() const { return m_running; }

private:
    Uint32 m_subsystem;
    bool m_running = false;
};

} // namespace platform
