#pragma once

#include "engine/Host.h"

namespace platform {

/// What the game plays to on a machine without a sound device.
class SilentAudio : public engine::Audio {
public:
    void playMusic(const std::string&) override { m_playing = true; }
    void stopMusic() override { m_playing = false; }
    bool isMusicPlaying() const override { return m_playing; }
    void setMusicVolume(float) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}

    void preloadEffect(const std::string&) override {}
    void playEffect(const std::string&) override {}
    void stopEffects() override {}
    void pauseEffects() override {}
    void resumeEffects() override {}

private:
    bool m_playing = false;
};

} // namespace platform
