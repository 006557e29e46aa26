/*
 * Plays music, effects and vibration through the engine, subject to the options in `g_GData`.
 * Effects and vibration are checked at each request, while music always plays and is silenced by
 * its volume.
 */
#include "core/SoundClass.h"

#include "core/GDataClass.h"
#include "engine/Services.h"

using namespace engine;

std::unique_ptr<SoundClass> g_Sound;

void SoundClass::init() {
    // Loads the effects in `sfx::kAll` only; music is not preloaded.
    prelodeEffects();
    applyMusicOption();
}

void SoundClass::prelodeEffects() {
    for (const char* file : sfx::kAll)
        audio().preloadEffect(file);
}

void SoundClass::playBGM(const char* file) {
    audio().playMusic(file);
}

void SoundClass::stopBGM() {
    audio().stopMusic();
}

bool SoundClass::isBGM() const {
    return audio().isMusicPlaying();
}

void SoundClass::setBGMVol(float volume) {
    audio().setMusicVolume(volume);
}

void SoundClass::applyMusicOption() {
    // Must be called after the music option changes, since nothing here watches it. Because the
    // track keeps running, switching the option on makes it audible without a restart.
    setBGMVol(g_GData->m_aOpt[GameOption::Music] ? kMusicVolume : 0.0f);
}

void SoundClass::playEff(const char* file) {
    // Decides only whether a new effect starts; one already playing needs `stopEff`.
    if (g_GData->m_aOpt[GameOption::Effects])
        audio().playEffect(file);
}

void SoundClass::stopEff() {
    audio().stopEffects();
}

void SoundClass::playVib(float seconds) {
    if (g_GData->m_aOpt[GameOption::Vibration])
        activity().vibrate(seconds);
}
