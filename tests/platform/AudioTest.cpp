/*
 * Plays sounds through a mixer whose output device is a file, reads the samples back and compares
 * them with the decoded assets. The fixture fixes the order: environment first, then the backend,
 * and decoding only once the mixer is open. Sounds that can't be loaded are checked through the
 * list of missing assets, for the mixer and for the silent backend alike. The parameterised tests
 * at the end do the same for whole tunes and look closely at the point where they loop.
 */
#include "core/Sounds.h"
#include "desktop/MixerAudio.h"
#include "desktop/SilentAudio.h"
#include "support/HostTest.h"
#include "support/Recording.h"

#include <gmock/gmock.h>

using namespace platform;

namespace {

/// The real backend, recorded by SDL's disk driver many times faster than it would play.
class AudioTest : public HostTest {
protected:
    AudioTest() {
        launchEmpty();
        setenv("SDL_AUDIODRIVER", "disk", true);
        setenv("SDL_DISKAUDIOFILE", m_recording.file().c_str(), true);
        setenv("SDL_DISKAUDIODELAY", "1", true);
        m_audio.emplace(m_options.assets);
    }
    // The variables belong to the whole process, so left in place they would send the sound of
    // later tests to a file too.
    ~AudioTest() override {
        for (const char* name : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"})
            unsetenv(name);
    }

    // SDL_mixer converts a loaded file to the format of the open device, which is why the result
    // can be compared with a recording. The cast holds only while that format is 32-bit float.
    // `alen` counts bytes, hence the division. A file that can't be loaded gives no samples.
    Samples decode(const char* path) const {
        const Owned<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV(m_options.assets.file(path).c_str()));
        const auto* samples = chunk ? reinterpret_cast<const float*>(chunk->abuf) : nullptr;
        return {samples, samples + (chunk ? chunk->alen / sizeof(float) : 0)};
    }

    /// Everything that is heard from `play` on, until the last effect has ended.
    Samples record(const std::function<void()>& play) const {
        const std::size_t start = m_recording.length();
        play();
        EXPECT_TRUE(eventually([] { return Mix_Playing(-1) == 0; }));
        // The extra tenth of a second takes in a tail that is mixed but not yet written when the
        // channels fall idle.
        return m_recording.read(start, secondsOf(m_recording.length() - start) + 0.1);
    }

    static double secondsOf(std::size_t samples) { return static_cast<double>(samples) / Recording::kSamplesPerSecond; }

    // Returns a view into the argument, which must outlive it. Below 0.001, or -60 dB of full
    // scale, counts as silence; if nothing is louder, the view is empty.
    static std::span<const float> fromFirstSound(const Samples& samples) {
        return {std::ranges::find_if(samples, [](float sample) { return std::abs(sample) > 1e-3f; }), samples.end()};
    }

    Recording m_recording;
    // Optional, so that construction can wait for the environment. Being declared after the
    // recording, it is destroyed before it.
    std::optional<MixerAudio> m_audio;
};

TEST_F(AudioTest, EveryEffectPlaysAsItIsAndStartsAtOnce) {
    for (const char* path : sfx::kAll) {
        const Samples effect = decode(path);
        // Without this, an effect that decodes to nothing would match a silent recording.
        ASSERT_GT(peakOf(effect), 0.02f) << path;
        EXPECT_LT(secondsOf(effect.size() - fromFirstSound(effect).size()), 0.01) << path;
        EXPECT_NEAR(peakOf(record([&] { m_audio->playEffect(path); })), peakOf(effect), 1e-4) << path;
    }
    EXPECT_THAT(missingAssets(), ::testing::IsEmpty());
}

TEST_F(AudioTest, TwentyHatchesAtOnceAreHardlyLouderThanOne) {
    const Samples heard = record([this] {
        m_audio->preloadEffect(sfx::kEggHatch);
        for (int egg = 0; egg < 20; ++egg)
            m_audio->playEffect(sfx::kEggHatch);
    });
    // Twenty equal waves in step would add up to twenty times the peak of one.
    EXPECT_LE(peakOf(heard), 2 * peakOf(decode(sfx::kEggHatch)));
}

TEST_F(AudioTest, AButtonIsHeardWhenHatchesHoldEveryChannel) {
    // Paused as they start, the hatches keep their channels however fast the recording runs.
    ASSERT_TRUE(eventually([this] {
        m_audio->playEffect(sfx::kEggHatch);
        m_audio->pauseEffects();
        // Gives -1 once no channel is idle. Paused channels count as taken.
        return Mix_GroupAvailable(-1) < 0;
    }));
    m_recording.listen(0);
    const std::size_t start = m_recording.length();
    m_audio->playEffect(sfx::kButton);
    const Samples button = m_recording.read(start, secondsOf(m_recording.length() - start) + 1);
    EXPECT_NEAR(peakOf(button), peakOf(decode(sfx::kButton)), 1e-4);

    // Let go together, they are far too loud. Clipping would flatten the tops of the waves.
    const Samples burst = record([this] { m_audio->resumeEffects(); });
    EXPECT_NEAR(peakOf(burst), Limiter::kCeiling, 1e-4);
    // A wave that is scaled down touches the ceiling only at single peaks, so all samples within
    // 0.0001 of it together last under 5 ms.
    const auto atCeiling =
        std::ranges::count_if(burst, [](float s) { return std::abs(s) > Limiter::kCeiling - 1e-4f; });
    EXPECT_LT(secondsOf(atCeiling), 0.005);
}

// One path doesn't exist, the other is a file that holds no sound. The second pass must add
// nothing to the list.
TEST_F(AudioTest, MissingSoundsAreReportedOnce) {
    for (int time = 0; time < 2; ++time) {
        m_audio->playMusic("bgm/absent.mp3");
        m_audio->playEffect("shader/gray.fsh");
    }
    EXPECT_THAT(missingAssets(), ::testing::ElementsAre("bgm/absent.mp3", "shader/gray.fsh"));
    EXPECT_FALSE(m_audio->isMusicPlaying());
}

TEST_F(AudioTest, WithoutASoundDeviceMissingSoundsAreStillReportedOnce) {
    SilentAudio silent(m_options.assets);
    for (int time = 0; time < 2; ++time) {
        silent.playMusic("bgm/absent.mp3");
        silent.preloadEffect("sfx/absent.mp3");
        silent.playEffect("sfx/absent.mp3");
    }
    EXPECT_FALSE(silent.isMusicPlaying());
    silent.playMusic(bgm::kRanch);
    silent.playEffect(sfx::kButton);
    EXPECT_TRUE(silent.isMusicPlaying());
    EXPECT_THAT(missingAssets(), ::testing::ElementsAre("bgm/absent.mp3", "sfx/absent.mp3"));
}

class TuneTest : public AudioTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(TuneTest, LoopsWithoutAGapOrAClick) {
    const Samples tune = decode(GetParam().c_str());
    // Also stops an undecoded tune here, before its size of zero is used as a divisor.
    ASSERT_GT(secondsOf(tune.size()), 39);
    m_audio->playMusic(GetParam());
    const Samples recorded = m_recording.read(0, secondsOf(m_recording.length() + tune.size()) + 2);

    // What is played is the tune and at once the tune again, sample for sample.
    const std::size_t start = tune.size() - fromFirstSound(tune).size();
    const auto played = fromFirstSound(recorded);
    float worstDifference = 0;
    for (std::size_t i = 0; i < played.size(); ++i)
        worstDifference = std::max(worstDifference, std::abs(played[i] - tune[(start + i) % tune.size()]));
    EXPECT_LT(worstDifference, 1e-3f);

    // The wave steps no further across the seam than it does nearby, and doesn't fall silent there.
    constexpr std::size_t kNearby = Recording::kSamplesPerSecond / 100;
    const auto before = played.subspan(tune.size() - start - kNearby, kNearby);
    const auto after = played.subspan(tune.size() - start, kNearby);
    float largestStep = 0;
    // Left and right samples alternate, so neighbours on one side are two apart.
    for (std::size_t i = 2; i < kNearby; ++i)
        largestStep = std::max({largestStep, std::abs(before[i] - before[i - 2]), std::abs(after[i] - after[i - 2])});
    for (const int channel : {0, 1})
        EXPECT_LE(std::abs(after[channel] - before[kNearby - 2 + channel]), largestStep);
    // Silence has no steps and would pass the check above.
    EXPECT_GT(std::min(peakOf(before), peakOf(after)), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Tunes, TuneTest, ::testing::Values(bgm::kTitle, bgm::kRanch, bgm::kWorldMap, bgm::kBattle));

} // namespace
