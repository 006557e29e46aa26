#pragma once

#include "common/FreeTypeGlyphs.h"
#include "common/PngPictures.h"
#include "common/SqliteStore.h"
#include "desktop/DesktopActivity.h"
#include "desktop/Overlay.h"
#include "desktop/Pointers.h"
#include "desktop/WindowRenderer.h"
#include "engine/Runtime.h"

#include <deque>

namespace platform {

/// Runs an application in a window, with sound and a save folder. What keeps it from starting is
/// thrown as a std::runtime_error that is worded for the player.
class DesktopHost : private engine::Clock, private engine::Log {
public:
    DesktopHost(const Assets& assets, const std::filesystem::path& saveFolder);

    /// Returns, in the background, when the application ends, the window is closed, or SIGINT,
    /// SIGTERM or SIGHUP arrives. Destroying the host completes the orderly end.
    void run(std::unique_ptr<engine::Application> application);

private:
    std::int64_t unixSeconds() const override;
    void write(std::string_view line) override;

    std::unique_ptr<engine::Audio> openAudio(const Assets& assets);
    void report(const SaveNotice& notice);

    bool isEnding() const;
    void handle(const SDL_Event& event);
    void followWindowAndBreak();
    void step();
    void endBreak(void (&reportOutcome)());
    void draw();

    std::deque<SaveNotice> m_notices;
    SqliteStore m_store;
    WindowRenderer m_window;
    PngPictures m_pictures;
    FreeTypeGlyphs m_glyphs;
    std::unique_ptr<engine::Audio> m_audio;
    DesktopActivity m_activity;
    engine::Runtime m_runtime;
    Pointers m_pointers{m_window, m_runtime};
    Overlay m_overlay;
    bool m_closed = false;
};

} // namespace platform
