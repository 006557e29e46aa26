/*
 * Plays the part of the device for a game that runs without one. The host passes itself to the
 * runtime as clock, activity and log, so the game's requests come back to the private overrides
 * here, which note them in m_events or m_logLines. A request for a video only sets a flag, and
 * step() delivers the outcome before a later frame.
 */
#include "headless/HeadlessHost.h"

#include "common/FreeTypeGlyphs.h"
#include "common/PngPictures.h"
#include "core/PlatformBridge.h"

#include <iostream>
#include <utility>

using namespace engine;

namespace platform {

// RecordingAudio keeps a reference to m_events, so that member has to be declared ahead of
// m_audio.
HeadlessHost::HeadlessHost(Store& store, const HeadlessOptions& options)
    : m_startSeconds(options.unixSeconds), m_deviceLanguage(options.deviceLanguage), m_video(options.video),
      m_echoLog(options.echoLog), m_renderer(options.assets, options.view),
      m_pictures(std::make_unique<PngPictures>(options.assets)),
      m_glyphs(std::make_unique<FreeTypeGlyphs>(options.assets)), m_audio(options.assets, m_events),
      m_runtime({m_renderer, *m_pictures, *m_glyphs, m_audio, store, *this, *this, *this, options.seed}) {}

HeadlessHost::~HeadlessHost() = default;

// Runs fewer frames than asked if the game ends, and none for zero or less.
void HeadlessHost::step(std::int64_t frames) {
    for (; frames > 0 && !m_runtime.hasEnded(); --frames) {
        // The order matters: in the background the flag isn't touched, so the outcome waits for
        // the return. It is cleared before endVideo(), so a new request made by the callback
        // survives for the next frame.
        if (!m_runtime.inBackground() && std::exchange(m_videoAsked, false))
            endVideo();
        // Counted before the frame runs, so the 60th frame already sees the clock one second on.
        ++m_frames;
        m_runtime.step();
    }
}

// Goes by the outcome set at delivery, not the one set when the video was asked for.
void HeadlessHost::endVideo() const {
    switch (m_video) {
    case VideoOutcome::Watched:
        return cppVideoEnd();
    case VideoOutcome::Skipped:
        return cppVideoSkip();
    case VideoOutcome::None:
        return cppVideoNone();
    case VideoOutcome::Unreachable:
        return;
    }
}

void HeadlessHost::touch(TouchPhase phase, Vec2 at, int id) {
    // Kept for cancelTouch(), which repeats the last position.
    m_fingers[id] = at;
    const Touch finger{id, at};
    m_runtime.touch(phase, {&finger, 1});
}

bool HeadlessHost::call(ActivityMethod method, const std::optional<std::string>& argument) {
    // Noted even if the request then fails. A missing argument and an empty one look alike here.
    m_events.push_back({HostEvent::Kind::Activity, method.name, argument.value_or("")});
    if (std::string_view(method.name) != PlatformBridge::kShowVideo.name)
        return true;
    m_videoAsked = m_video != VideoOutcome::Unreachable;
    return m_videoAsked;
}

std::optional<int> HeadlessHost::callForInt(ActivityMethod method) {
    m_events.push_back({HostEvent::Kind::Activity, method.name});
    if (std::string_view(method.name) == PlatformBridge::kGetLanguage.name)
        return m_deviceLanguage;
    return std::nullopt;
}

void HeadlessHost::vibrate(float seconds) {
    m_events.push_back({.kind = HostEvent::Kind::Vibrate, .seconds = seconds});
}

void HeadlessHost::write(std::string_view line) {
    m_logLines.emplace_back(line);
    if (m_echoLog)
        std::cerr << line << '\n';
}

void HeadlessHost::missing(const std::string& path) {
    m_events.push_back({HostEvent::Kind::Missing, path});
    // The qualified name runs the base class's version; a plain call would recurse.
    Log::missing(path);
}

} // namespace platform
