#pragma once

#include "common/Assets.h"
#include "engine/Host.h"
#include "engine/Services.h"

namespace platform {

/// What the game plays to on a machine without a sound device. A sound that is missing is still
/// reported, so that a machine without speakers finds the same faults.
class SilentAudio : public engine::Audio {
public:
    explicit SilentAudio(Assets assets) : m_assets(std::move(assets)) {}

    void playMusic(const std::string& path) override { m_playing = check(path); }
    void stopMusic() override { m_playing = false; }
    bool isMusicPlaying() const override { return m_playing; }
    void setMusicVolume(float) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}

    void preloadEffect(const std::string& path) override { check(path); }
    void playEffect(const std::string& path) override { check(path); }
    void stopEffects() override {}
    void pauseEffects() override {}
    void resumeEffects() override {}

private:
    /// Whether the sound is there.
    bool check(const std::string& path) const {
        if (m_assets.has(path))
            return true;
        engine::reportMissing(path);
        return false;
    }

    Assets m_assets;
    bool m_playing = false;
};

} // namespace platform
