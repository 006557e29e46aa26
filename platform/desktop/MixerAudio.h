#pragma once

#include "common/Assets.h"
#include "common/Owned.h"
#include "common/SdlSubsystem.h"
#include "desktop/Limiter.h"
#include "engine/Host.h"

#include <SDL_mixer.h>

#include <map>

namespace platform {

/// Plays through SDL_mixer. It mixes stereo floats, so that a sum of many effects reaches the
/// limiter unclipped. Tunes are streamed; effects are decoded once.
class MixerAudio : public engine::Audio {
public:
    /// That of the files: a resampled tune would not loop cleanly.
    static constexpr int kSampleRate = 44100;

    /// Throws std::runtime_error when there is no sound device.
    explicit MixerAudio(Assets assets);
    ~MixerAudio() override;

    void playMusic(const std::string& path) override;
    void stopMusic() override { Mix_HaltMusic(); }
    bool isMusicPlaying() const override { return Mix_PlayingMusic() != 0; }
    void setMusicVolume(float volume) override;
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }

    void preloadEffect(const std::string& path) override { effectAt(path); }
    void playEffect(const std::string& path) override;
    void stopEffects() override { Mix_HaltChannel(kEveryChannel); }
    void pauseEffects() override { Mix_Pause(kEveryChannel); }
    void resumeEffects() override { Mix_Resume(kEveryChannel); }

private:
    static constexpr int kEveryChannel = -1;

    struct Effect {
        Owned<Mix_Chunk, Mix_FreeChunk> chunk; ///< Null for a missing file.
        Uint64 mayStartAt = 0;
    };

    Effect& effectAt(const std::string& path);

    Assets m_assets;
    SdlSubsystem m_subsystem{SDL_INIT_AUDIO};
    Limiter m_limiter; ///< Used by the audio thread alone.
    std::map<std::string, Effect> m_effects;
    Owned<Mix_Music, Mix_FreeMusic> m_music;
};

} // namespace platform
