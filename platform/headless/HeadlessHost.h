#pragma once

#include "common/Assets.h"
#include "core/Codes.h"
#include "engine/Runtime.h"
#include "headless/OffscreenRenderer.h"
#include "headless/RecordingAudio.h"

#include <map>

namespace platform {

/// With `Unreachable` the request itself fails, and the host never answers.
enum class VideoOutcome { Watched, Skipped, None, Unreachable };

struct HeadlessOptions {
    std::uint32_t seed = 1;
    std::int64_t unixSeconds = 1'700'000'000;
    int deviceLanguage = Language::English;
    VideoOutcome video = VideoOutcome::Watched;
    engine::PixelSize view{1920, 1080};
    Assets assets = Assets::ofProgram();
    /// Whether the log goes to the standard error stream as well as to `logLines`.
    bool echoLog = false;
};

/// Runs an application in this process with no display and no waiting. The same options and the same
/// calls give the same run. Destroying the host is the orderly end.
class HeadlessHost : private engine::Clock, private engine::Activity, private engine::Log {
public:
    static constexpr int kFramesPerSecond = 60;

    /// The store outlives the host.
    explicit HeadlessHost(engine::Store& store, const HeadlessOptions& options = {});
    ~HeadlessHost() override;

    engine::Runtime& runtime() { return m_runtime; }
    OffscreenRenderer& renderer() { return m_renderer; }
    const RecordingAudio& audio() const { return m_audio; }

    /// Runs frames until the game ends. The wall clock advances with them, also in the background.
    void step(std::int64_t frames = 1);
    std::int64_t unixSeconds() const override { return m_startSeconds + m_frames / kFramesPerSecond; }
    void shiftClock(std::int64_t seconds) { m_startSeconds += seconds; }

    void touch(engine::TouchPhase phase, engine::Vec2 at, int id = 0);
    /// Where the finger last was.
    void cancelTouch(int id = 0) { touch(engine::TouchPhase::Cancelled, m_fingers[id], id); }

    /// How videos end. The outcome arrives before the frame that follows the request.
    void setVideoOutcome(VideoOutcome outcome) { m_video = outcome; }

    const std::vector<HostEvent>& events() const { return m_events; }
    void clearEvents() { m_events.clear(); }
    const std::vector<std::string>& logLines() const { return m_logLines; }

    /// The current frame, drawn by the real renderer: as pixels, or into a PNG file.
    engine::Bitmap snapshot() { return m_renderer.snapshot(m_runtime.prepareFrame()); }
    bool shot(const std::string& file) { return m_renderer.capture(m_runtime.prepareFrame(), file).has_value(); }

private:
    bool call(engine::ActivityMethod method, const std::optional<std::string>& argument) override;
    std::optional<int> callForInt(engine::ActivityMethod method) override;
    void vibrate(float seconds) override;
    void write(std::string_view line) override;
    void missing(const std::string& path) override;

    void endVideo() const;

    std::int64_t m_startSeconds;
    std::int64_t m_frames = 0;
    int m_deviceLanguage;
    VideoOutcome m_video;
    bool m_videoAsked = false;
    bool m_echoLog;
    std::map<int, engine::Vec2> m_fingers;
    std::vector<HostEvent> m_events;
    std::vector<std::string> m_logLines;

    OffscreenRenderer m_renderer;
    std::unique_ptr<engine::Pictures> m_pictures;
    std::unique_ptr<engine::Glyphs> m_glyphs;
    RecordingAudio m_audio;
    engine::Runtime m_runtime; // Last, so that it ends while everything it uses is still there.
};

} // namespace platform
