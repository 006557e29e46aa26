// The desktop host as a player meets it: a process with a window on an X server, worked with a real
// mouse and keyboard. The application is the probe of tests/support/probe.

#include "common/SqliteStore.h"
#include "support/VirtualDisplay.h"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>

using namespace platform;
using namespace std::chrono_literals;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Each test must call start() first, since the window id stays empty until then. The display and
// the save folder belong to the fixture, so a second start() in one test replaces the process but
// finds the same pointer state and the same save.
class WindowTest : public ::testing::Test {
protected:
    void start() {
        Process::Words environment = m_display.environment();
        environment.push_back("SDL_AUDIODRIVER=dummy");
        // The folder comes from the fixture, so what one process saves is there for the next.
        m_game.emplace(Process::Words{Process::built("desktop_probe"), "--save-dir", m_saves.path()}, environment);
        ASSERT_TRUE(m_game->prints("ready")) << m_game->errors();
        m_window = m_display.gameWindow();
        onWindow("windowfocus");
    }

    // The --sync option makes xdotool wait until the window has changed, so that the next input
    // does not overtake it.
    void onWindow(const std::string& command, const std::string& arguments = "") {
        m_display.xdotool(command + " --sync " + m_window + " " + arguments);
    }
    /// Moves to "X Y" in the window, where more commands for xdotool may follow.
    void mouse(const std::string& arguments) { m_display.xdotool("mousemove --window " + m_window + " " + arguments); }
    // Any notice from the store fails the test, so a save that needs repair cannot pass unnoticed.
    SqliteStore openSave() const {
        return {m_saves.path(), [](const SaveNotice& notice) { ADD_FAILURE() << notice.text(); }};
    }

    VirtualDisplay m_display;
    TempFolder m_saves;
    std::optional<Process> m_game;
    std::string m_window;
};

TEST_F(WindowTest, TheLeftButtonIsAFingerAndEscapeIsBack) {
    start();
    EXPECT_THAT(m_display.xdotool("getwindowgeometry " + m_window), HasSubstr("1280x720"));
    // The right button must leave no trace, which the exact output at the end proves, as it does
    // for the key "a" below.
    mouse("100 100 click 3");
    mouse("320 180 mousedown 1");
    ASSERT_TRUE(m_game->prints("began"));
    // Game units are 1.5 to a pixel with y pointing up: 320 180 becomes 480 and 1080 - 270 = 810,
    // and 960 540 becomes 1440 and 1080 - 810 = 270.
    mouse("960 540 mouseup 1 key a key Escape");
    ASSERT_TRUE(m_game->prints("back\n"));
    EXPECT_EQ(m_game->output(), "ready\nbegan 480 810\nmoved 1440 270\nended 1440 270\nback\n");
}

TEST_F(WindowTest, AWindowOfOtherProportionsHasBarsThatTakeNoTouch) {
    start();
    onWindow("windowsize", "960 740");
    // The game answers keys after it has heard of the new size.
    m_display.xdotool("key Escape");
    ASSERT_TRUE(m_game->prints("back"));
    // At 960 wide the picture is 540 high, which leaves bars of (740 - 540) / 2 = 100 pixels. So y
    // 50 is in a bar, while 240 200 becomes 480 and 1080 - 2 * 100 = 880.
    mouse("480 50 click 1");
    mouse("240 200 click 1");
    ASSERT_TRUE(m_game->prints("ended 480 880\n"));
    EXPECT_EQ(m_game->output(), "ready\nback\nbegan 480 880\nended 480 880\n");
}

TEST_F(WindowTest, EveryWayOfEndingGoesToTheBackgroundAndSavesPendingWrites) {
    const std::function<void()> endings[] = {
        [this] { m_game->signal(SIGTERM); },
        [this] { m_game->signal(SIGINT); },
        [this] { mouse("1270 710 mouseup 1"); },
    };
    int touches = 0;
    for (const auto& end : endings) {
        start();
        // The signals end the game with the button still held on the display, so it is released
        // first to make the next press a new one.
        mouse("640 360 mouseup 1 mousedown 1");
        ASSERT_TRUE(m_game->prints("began"));
        end();
        EXPECT_EQ(m_game->wait(), 0) << m_game->errors();
        EXPECT_THAT(m_game->output(), EndsWith("pause\n"));
        // The count goes 1, 2, 3 over the loop, because every round adds one touch to the same
        // save.
        EXPECT_EQ(openSave().getInt("touches"), ++touches);
    }
}

TEST_F(WindowTest, MinimisedTheGameIsPausedAndHasSaved) {
    start();
    mouse("640 360 mousedown 1");
    ASSERT_TRUE(m_game->prints("began"));

    onWindow("windowunmap");
    ASSERT_TRUE(m_game->prints("pause"));
    // The process is still running here, so the write comes from the pause and not from the exit.
    EXPECT_TRUE(eventually([this] { return SaveFile(m_saves / "save.db").read().contains("touches"); }));

    onWindow("windowmap");
    ASSERT_TRUE(m_game->prints("resume"));

    onWindow("windowunmap");
    ASSERT_TRUE(m_game->prints("pause"));
    m_game->signal(SIGTERM);
    EXPECT_EQ(m_game->wait(), 0) << m_game->errors();
}

TEST_F(WindowTest, AVideoIsABreakToWaitOutOrToSkip) {
    start();
    mouse("10 710 click 1");
    ASSERT_TRUE(m_game->prints("pause"));
    mouse("640 360 click 1 key Escape");
    ASSERT_TRUE(m_game->prints("adsskip\n"));
    EXPECT_THAT(m_game->output(), EndsWith("pause\nresume\nadsskip\n"));

    const auto asked = std::chrono::steady_clock::now();
    mouse("10 710 click 1");
    ASSERT_TRUE(m_game->prints("pause\nresume\nadsok\n"));
    // Only a break that was waited out takes this long; the skipped one above ended early.
    EXPECT_GT(std::chrono::steady_clock::now() - asked, 4.8s);
    EXPECT_THAT(m_game->output(), Not(HasSubstr("back")));
}

} // namespace
