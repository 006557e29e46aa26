/*
 * Runs the game from a single loop that waits for the next step, takes the events, runs the steps
 * that are due and draws one frame. `followWindowAndBreak` fits the runtime's foreground or
 * background state to the window and the break, and is called again wherever either may have
 * changed. Save notices gather in a queue, from which `step` shows one at a time.
 */
#include "desktop/DesktopHost.h"

#include "core/GDataClass.h"
#include "core/PlatformBridge.h"
#include "desktop/FramePacer.h"
#include "desktop/MixerAudio.h"
#include "desktop/SilentAudio.h"

#include <atomic>
#include <csignal>
#include <ctime>
#include <iostream>
#include <random>
#include <thread>

using namespace engine;
using std::chrono::steady_clock;

namespace platform {
namespace {

/// How long a minimised game may take to notice a signal.
constexpr int kSleepMilliseconds = 250;

// The signal handler does nothing but set this flag; the loop sees it through `isEnding`.
std::atomic<bool> g_signalled = false;

void endOnSignals() {
    g_signalled = false;
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        std::signal(number, [](int) { g_signalled = true; });
}

int playerLanguage() {
    return g_GData ? g_GData->m_nLanguage : localeLanguage();
}

} // namespace

// Members are built in the order of their declaration. `m_notices` has to precede `m_store`, which
// may report a recovery while it is being built, and `m_runtime` has to follow the services that
// it is given.
DesktopHost::DesktopHost(const Assets& assets, const std::filesystem::path& saveFolder)
    : m_store(saveFolder, [this](const SaveNotice& notice) { report(notice); }), m_window(assets), m_pictures(assets),
      m_glyphs(assets), m_audio(openAudio(assets)),
      m_runtime({m_window, m_pictures, m_glyphs, *m_audio, m_store, *this, m_activity, *this, std::random_device{}()}) {
}

std::int64_t DesktopHost::unixSeconds() const {
    return std::time(nullptr);
}

void DesktopHost::write(std::string_view line) {
    std::cerr << line << '\n';
}

std::unique_ptr<Audio> DesktopHost::openAudio(const Assets& assets) {
    try {
        return std::make_unique<MixerAudio>(assets);
    } catch (const std::runtime_error& error) {
        write(std::string("There is no sound device, so the game plays silently (") + error.what() + ").");
        return std::make_unique<SilentAudio>(assets);
    }
}

void DesktopHost::report(const SaveNotice& notice) {
    write(notice.text());
    m_notices.push_back(notice);
}

void DesktopHost::run(std::unique_ptr<Application> application) {
    endOnSignals();
    if (!m_runtime.launch(std::move(application)))
        throw std::runtime_error("The game could not be launched.");

    FramePacer pacer(steady_clock::now());
    while (!isEnding()) {
        if (m_window.isMinimised()) {
            // With a null event SDL leaves what arrives in the queue, for the loop below to
            // handle.
            SDL_WaitEventTimeout(nullptr, kSleepMilliseconds);
            // A fresh pacer forgets the time spent minimised, which would otherwise be due as
            // steps.
            pacer = FramePacer(steady_clock::now());
        } else {
            std::this_thread::sleep_until(pacer.nextStep());
        }

        SDL_PumpEvents();
        followWindowAndBreak();
        // The end is checked before each event, so nothing queued behind a quit reaches the game.
        for (SDL_Event event;
             !isEnding() && SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;)
            handle(event);

        if (!m_window.isMinimised()) {
            // When the loop is 40 ms late, 3 steps are due: the one it waited for and two more
            // intervals of about 16.7 ms. They share one drawn frame.
            for (int steps = pacer.takeDueSteps(steady_clock::now()); steps > 0; --steps)
                step();
            draw();
        }
    }
    m_runtime.enterBackground();
}

bool DesktopHost::isEnding() const {
    return m_closed || g_signalled || m_runtime.hasEnded();
}

void DesktopHost::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        m_closed = true;
    } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
        m_window.toggleFullScreen();
    } else if (event.type == SDL_KEYUP && event.key.keysym.sym == SDLK_ESCAPE) {
        if (m_overlay.isInBreak())
            endBreak(cppVideoSkip);
        else
            m_runtime.releaseKey(Key::Back);
    } else {
        m_pointers.handle(event);
    }
}

/// As on a phone, the game is in the background for as long as a video covers it.
void DesktopHost::followWindowAndBreak() {
    // The request is taken even during a break, so a second one is dropped and doesn't start
    // another break afterwards.
    if (m_activity.takeVideoRequest() && !m_overlay.isInBreak())
        m_overlay.startBreak(playerLanguage());
    if (m_window.isMinimised() || m_overlay.isInBreak())
        m_runtime.enterBackground();
    else
        m_runtime.enterForeground();
}

void DesktopHost::step() {
    // The previous step may have asked for a video, and the break must start before the game takes
    // another step.
    followWindowAndBreak();
    if (!m_notices.empty() && !m_overlay.showsNotice()) {
        m_overlay.showNotice(m_notices.front(), playerLanguage());
        m_notices.pop_front();
    }
    m_overlay.step();
    if (m_overlay.isBreakOver())
        endBreak(cppVideoEnd);
    // The overlay has moved on by now even if the game is in the background; otherwise a break
    // would never run out.
    if (!m_runtime.inBackground())
        m_runtime.step();
}

// The break is removed first, so that the runtime is back in the foreground, unless the window is
// minimised, before the game hears the outcome.
void DesktopHost::endBreak(void (&reportOutcome)()) {
    m_overlay.endBreak();
    followWindowAndBreak();
    reportOutcome();
}

void DesktopHost::draw() {
    const DrawList& overlay = m_overlay.prepareFrame();
    m_window.draw(m_runtime.prepareFrame());
    if (!overlay.quads().empty())
        m_window.drawOver(overlay);
    m_window.present();
}

} // namespace platform
