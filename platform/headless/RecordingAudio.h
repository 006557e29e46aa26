/*
 * Stands in for a sound device and keeps the state that a test may ask about. Requests to play go
 * through record(), which adds an event to the list shared with the host and then checks that the
 * file exists. Pausing, stopping, volume and preloading leave no event.
 */
#pragma once

#include "common/Assets.h"
#include "engine/Host.h"
#include "engine/Services.h"
#include "headless/HostEvent.h"

namespace platform {

/// Makes no sound, but records what it is asked to play and notices missing files.
class RecordingAudio : public engine::Audio {
public:
    // The list is held by reference, so it has to outlive this object.
    RecordingAudio(Assets assets, std::vector<HostEvent>& events) : m_assets(std::move(assets)), m_events(events) {}

    void playMusic(const std::string& path) override {
        record(HostEvent::Kind::Music, path);
        // Set even if the file is missing, so the tune then still counts as playing, unlike in
        // SilentAudio.
        m_music = path;
        m_musicPaused = false;
    }
    void stopMusic() override { m_music.clear(); }
    // A paused tune counts as playing too.
    bool isMusicPlaying() const override { return !m_music.empty(); }
    void setMusicVolume(float volume) override { m_musicVolume = volume; }
    void pauseMusic() override { m_musicPaused = true; }
    void resumeMusic() override { m_musicPaused = false; }

    // Reports a missing file but records nothing, as no sound was asked for yet.
    void preloadEffect(const std::string& path) override { checkFile(path); }
    void playEffect(const std::string& path) override { record(HostEvent::Kind::Effect, path); }
    void stopEffects() override {}
    void pauseEffects() override { m_effectsPaused = true; }
    void resumeEffects() override { m_effectsPaused = false; }

    /// The path of the current tune; empty when there is none.
    const std::string& music() const { return m_music; }
    float musicVolume() const { return m_musicVolume; }
    bool isMusicPaused() const { return m_musicPaused; }
    bool areEffectsPaused() const { return m_effectsPaused; }

private:
    void checkFile(const std::string& path) const {
        if (!m_assets.has(path))
            engine::reportMissing(path);
    }
    void record(HostEvent::Kind kind, const std::string& path) {
        // Comes before the check, so the request stands ahead of anything the report adds to the
        // list.
        m_events.push_back({kind, path});
        checkFile(path);
    }

    Assets m_assets;
    std::vector<HostEvent>& m_events;
    std::string m_music;
    float m_musicVolume = 1;
    bool m_musicPaused = false;
    bool m_effectsPaused = false;
};

} // namespace platform
