#pragma once

#include "core/Sounds.h"

#include <memory>

/// Music, effects and vibration, as the player's options allow them.
class SoundClass {
public:
    /// The music's volume while its option is on.
    static constexpr float kMusicVolume = 0.6f;

    /// Reads the options, so the saved state must have been loaded.
    void init();
    void release() {}
    void prelodeEffects();

    /// Loops. With the music option off it plays too, at volume 0.
    void playBGM(const char* file);
    void stopBGM();
    bool isBGM() const;
    void setBGMVol(float volume);
    /// Sets the volume that the music option calls for.
    void applyMusicOption();

    void playEff(const char* file);
    void stopEff();
    void playVib(float seconds);
};

extern std::unique_ptr<SoundClass> g_Sound;
