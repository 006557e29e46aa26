/*
 * Plays music and effects through SDL_mixer, with a limiter applied to the finished mix. Effects
 * are loaded on first use or by preloading and stay in a map until the end.
 */
#include "desktop/MixerAudio.h"

#include "engine/Services.h"

#include <stdexcept>

namespace platform {
namespace {

// At 44100 Hz this is about 23 ms of sound.
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
constexpr int kForever = -1;

/// Copies of an effect that start closer together than this are heard as one, only louder.
constexpr Uint64 kRepeatMilliseconds = 30;

void limit(void* limiter, Uint8* stream, int bytes) {
    static_cast<Limiter*>(limiter)->process({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

} // namespace

MixerAudio::MixerAudio(Assets assets) : m_assets(std::move(assets)) {
    // The final 0 allows no change of format, so SDL converts for the device and `limit` can count
    // on stereo floats.
    if (!m_subsystem.isRunning() || Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        // The message is copied before `Mix_Quit` can alter it. The destructor doesn't run after a
        // throw here, so the constructor cleans up itself.
        const std::runtime_error error(SDL_GetError());
        Mix_Quit();
        throw error;
    }
    Mix_AllocateChannels(kChannels);
    Mix_SetPostMix(limit, &m_limiter);
}

// The hook goes first, so that the audio thread lets go of the limiter. Music and effects must be
// freed before the mixer closes, and so can't be left to the members' own destructors.
MixerAudio::~MixerAudio() {
    Mix_SetPostMix(nullptr, nullptr);
    m_music.reset();
    m_effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

void MixerAudio::playMusic(const std::string& path) {
    m_music.reset(Mix_LoadMUS(m_assets.file(path).c_str()));
    if (!m_music || Mix_PlayMusic(m_music.get(), kForever) != 0)
        engine::reportMissing(path);
}

void MixerAudio::setMusicVolume(float volume) {
    Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

MixerAudio::Effect& MixerAudio::effectAt(const std::string& path) {
    // A file that fails to load keeps its null entry, so it is reported once and not tried again.
    const auto [entry, isNew] = m_effects.try_emplace(path);
    if (isNew) {
        entry->second.chunk.reset(Mix_LoadWAV(m_assets.file(path).c_str()));
        if (!entry->second.chunk)
            engine::reportMissing(path);
    }
    return entry->second;
}

void MixerAudio::playEffect(const std::string& path) {
    Effect& effect = effectAt(path);
    const Uint64 now = SDL_GetTicks64();
    if (!effect.chunk || now < effect.mayStartAt)
        return;
    // After a start at 100 ms, a copy at 110 ms is dropped and one at 130 ms plays.
    effect.mayStartAt = now + kRepeatMilliseconds;

    // A new effect always sounds: with no channel free, it takes that of the oldest.
    const int free = Mix_GroupAvailable(kEveryChannel);
    Mix_PlayChannel(free >= 0 ? free : Mix_GroupOldest(kEveryChannel), effect.chunk.get(), 0);
}

} // namespace platform
