/*
 * Checks the application around the game data: pausing and resuming, the design size, the sound
 * and vibration options, and two small helpers for numbers and the clock. The application tests
 * boot through the shared fixture and observe the host, while the helper tests need neither.
 */
#include "CoreTest.h"

#include "engine/Engine.h"

#include <climits>

using namespace engine;

namespace {

using CoreApplication = CoreTest;

TEST_F(CoreApplication, TheBackgroundPausesEverythingAndTheScenesAreTold) {
    // Declared before the subscription so that it is destroyed after it, since the callback refers
    // to it.
    std::vector<std::string> posted;
    const auto subscription = messages().observe("notification", [&](auto text) { posted.emplace_back(text); });

    background();
    EXPECT_TRUE(host().audio().isMusicPaused() && host().audio().areEffectsPaused());
    foreground();
    EXPECT_FALSE(host().audio().isMusicPaused() || host().audio().areEffectsPaused());
    EXPECT_EQ(posted, (std::vector<std::string>{"pause", "resume"}));

    quit();
    EXPECT_FALSE(g_GData || g_Sound || g_TD);
}

TEST_F(CoreApplication, TheDesignSizeFollowsThePolicy) {
    // The view is 4:3. Type 0 keeps the 1920 x 1080 design, type 1 keeps its height, giving 1080 *
    // 4 / 3 = 1440 across, and types 2 and 5 keep its width, giving 1920 * 3 / 4 = 1440 down.
    m_options.view = {1600, 1200};
    boot();
    for (const auto& [type, width, height] :
         {std::array{0, 1920, 1080}, {1, 1440, 1080}, {2, 1920, 1440}, {5, 1920, 1440}}) {
        // Cleared so that a size left by the previous type cannot pass for a new one.
        g_GData->m_fWinW = g_GData->m_fWinH = 0;
        setGlviewType(type);
        EXPECT_FLOAT_EQ(g_GData->m_fWinW, width) << type;
        EXPECT_FLOAT_EQ(g_GData->m_fWinH, height) << type;
    }
}

TEST_F(CoreApplication, TheOptionsGateSoundAndVibration) {
    EXPECT_EQ(host().audio().musicVolume(), 0.6f);
    startWith({{"5092252", 0}, {"8944820", 0}, {"7294589", 0}});
    // Music that is switched off still counts as playing, at volume 0.
    g_Sound->playBGM(bgm::kRanch);
    EXPECT_TRUE(g_Sound->isBGM());
    EXPECT_EQ(host().audio().musicVolume(), 0.0f);

    // Options are switched on one after another and stay on, and the counts are running totals:
    // the second effect is heard in the vibration round.
    for (const auto& [option, played, vibrated] :
         {std::array<int, 3>{GameOption::Music, 0, 0}, {GameOption::Effects, 1, 0}, {GameOption::Vibration, 2, 1}}) {
        data().changeOpt(option);
        g_Sound->playEff(sfx::kButton);
        g_Sound->playVib(0.5f);
        EXPECT_EQ(timesPlayed("sfx/farm/btn.mp3"), played);
        EXPECT_EQ(vibrations(), vibrated);
    }
}

TEST(CoreHelpers, ThousandsAreSeparatedAndASignIsNoDigit) {
    const std::pair<int, const char*> cases[]{
        {0, "0"},       {999, "999"},      {1000, "1,000"},        {2'000'000'000, "2,000,000,000"},
        {-100, "-100"}, {-1000, "-1,000"}, {-100'000, "-100,000"}, {INT_MIN, "-2,147,483,648"}};
    for (const auto& [number, text] : cases) {
        // Exactly enough for the longest result, the 14 characters of -2,147,483,648 and the
        // terminator.
        char buffer[15];
        util_add_comma_to_num(std::to_string(number).c_str(), buffer, sizeof buffer);
        EXPECT_STREQ(buffer, text);
        EXPECT_EQ(withCommas(number), text);
    }
}

TEST(CoreHelpers, ADifferenceBelowMinusHalfThePeriodIsAWrap) {
    // Half the period is 15,379,200. At exactly minus that the difference stands, and one second
    // lower the whole period is added: -15,379,201 + 30,758,400 = 15,379,199. Large positive
    // differences are not folded back.
    EXPECT_EQ(GameClock::elapsedSince(15'379'200, 0), -15'379'200);
    EXPECT_EQ(GameClock::elapsedSince(15'379'201, 0), 15'379'199);
    EXPECT_EQ(GameClock::elapsedSince(1, 30'000'000), 29'999'999);
}

} // namespace
