/*
 * Checks the desktop layer at two levels. The first two tests start built programs as child
 * processes in a chosen environment and judge them by exit status and printed text. The others
 * call the frame pacer, the locale lookup and the link check directly, with made-up times,
 * variables and strings.
 */
#include "common/SqliteStore.h"
#include "core/Codes.h"
#include "desktop/DesktopActivity.h"
#include "desktop/FramePacer.h"
#include "support/Process.h"

#include <gmock/gmock.h>

#include <csignal>

using namespace platform;
using namespace std::chrono_literals;
using ::testing::HasSubstr;

namespace {

const Process::Words kNoDevices{"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR=/nonexistent", "SDL_VIDEODRIVER",
                                "SDL_AUDIODRIVER=none"};

TEST(DesktopProgramTest, AnswersOptionsAndBadStartsWithAMessageAndAStatus) {
    const TempFolder free;
    const TempFolder held;
    // Keeps its folder taken for the whole test, while `free` stays open to the game. That run
    // therefore gets past the save folder and fails at the display.
    const SqliteStore holder(held.path(), {});
    const struct {
        Process::Words options;
        int status;
        const char* message;
    } cases[] = {
        {{"--help"}, 0, "--save-dir DIR"},
        {{"--version"}, 0, "pebblekin 1."},
        {{"--fast"}, 2, "Unknown option: --fast"},
        {{"--save-dir"}, 2, "--save-dir needs a value"},
        {{"--save-dir=/dev/null/saves"}, 1, "/dev/null/saves can't be written"},
        {{"--save-dir", held.path()}, 1, "another running copy"},
        {{"--save-dir", free.path()}, 1, "no display"},
    };
    // Each case is copied, so that the program's path can be put in front of its options.
    for (auto [command, status, message] : cases) {
        command.insert(command.begin(), Process::built("pebblekin"));
        Process game(command, kNoDevices);
        EXPECT_EQ(game.wait(), status) << message;
        EXPECT_THAT(status == 0 ? game.output() : game.errors(), HasSubstr(message));
    }
}

TEST(DesktopProgramTest, PlaysOnWithoutASoundDeviceAndAfterADamagedSave) {
    const TempFolder data;
    std::filesystem::create_directory(data / "pebblekin");
    data.write("pebblekin/save.db", "rubbish");
    Process game({Process::built("desktop_probe")},
                 {"XDG_DATA_HOME=" + data.path().string(), "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=none"});
    ASSERT_TRUE(game.prints("ready")) << game.errors();
    // Status 0 shows that the signal leads to an ordinary exit, since by default it would kill the
    // process.
    game.signal(SIGTERM);
    EXPECT_EQ(game.wait(), 0);

    const std::string errors = game.errors();
    EXPECT_THAT(errors, HasSubstr("set aside as save.damaged-1.db"));
    EXPECT_THAT(errors, HasSubstr("no sound device"));
    // The first and the last occurrence coincide, so the message appears once.
    EXPECT_EQ(errors.find("no sound device"), errors.rfind("no sound device"));
    EXPECT_EQ(data.read("pebblekin/save.damaged-1.db"), "rubbish");
}

TEST(FramePacerTest, GivesSixtyStepsASecondAtAnyDisplayRate) {
    for (const int rate : {24, 59, 60, 75, 144, 240}) {
        FramePacer pacer({});
        int steps = 0;
        // Multiplying before dividing keeps rounding errors from adding up. Ten seconds with both
        // ends counted hold 601 step times: 0, 1/60 and so on up to 600/60.
        for (int frame = 0; frame <= 10 * rate; ++frame)
            steps += pacer.takeDueSteps(FramePacer::Time(frame * 1'000'000'000ns / rate));
        EXPECT_EQ(steps, 601) << rate;
    }
}

TEST(FramePacerTest, DropsTheRestOfALongStall) {
    FramePacer pacer({});
    EXPECT_EQ(pacer.takeDueSteps(FramePacer::Time(1h)), FramePacer::kMostStepsAtOnce);
    // A step lasts about 16.7 ms, so 17 ms bring just one. Time left over from the stall would
    // bring more.
    EXPECT_EQ(pacer.takeDueSteps(FramePacer::Time(1h + 17ms)), 1);
}

TEST(DesktopActivityTest, TheLanguageFollowsTheLocale) {
    // These take precedence over LANG and would hide the values set below.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        unsetenv(name);
    for (const auto& [locale, korean] :
         {std::pair{"kok_IN", false}, {"C", false}, {"ko", true}, {"ko_KR.UTF-8", true}}) {
        setenv("LANG", locale, true);
        EXPECT_EQ(localeLanguage(), korean ? Language::Korean : Language::English) << locale;
    }
    // LANG still names Korean here and must lose.
    setenv("LC_ALL", "en_GB.UTF-8", true);
    EXPECT_EQ(localeLanguage(), Language::English);
}

TEST(DesktopActivityTest, OnlyHttpsLinksAreSafe) {
    EXPECT_TRUE(isSafeLink("https://example.org/a?b=c&d#e"));
    for (const char* link :
         {"", "https://", "http://example.org", "file:///etc/passwd", "--help", "https://a b", "https://a\n"})
        EXPECT_FALSE(isSafeLink(link)) << link;
}

} // namespace
