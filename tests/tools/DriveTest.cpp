/*
 * Tests the text commands that work the game from outside, first against a game in this process
 * and then through the built pebblekin-drive program. Each command line gets one line of JSON as
 * its answer. Input commands are checked by what an InputLog in the running scene hears, the
 * others by their answers, the frames run and the clock. The program tests start real processes
 * and compare exit codes, output and the save they leave behind.
 */
#include "common/PngPictures.h"
#include "common/SqliteStore.h"
#include "core/Core.h"
#include "drive/DriveSession.h"
#include "support/GameTest.h"
#include "support/InputLog.h"
#include "support/Process.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace platform;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

constexpr const char* kOk = R"({"ok":true})";

// Events from booting are cleared, so a test finds only those it caused itself.
class DriveTest : public GameTest {
protected:
    DriveTest() {
        boot();
        clearEvents();
        m_log = director().runningScene()->add(std::make_shared<InputLog>());
    }

    // Each command gets a session of its own, so a finger that is down, the clock and the pending
    // events must live in the host and not in the session.
    std::string ask(const std::string& command) { return DriveSession(host()).answer(command); }
    void tell(std::initializer_list<const char*> commands) {
        for (const char* command : commands)
            EXPECT_EQ(ask(command), kOk) << command;
    }

    InputLog* m_log = nullptr;
};

TEST_F(DriveTest, DeliversInput) {
    // The third number is the finger, 0 if left out. Spaces, tabs and a carriage return around the
    // words do no harm. A cancel carries no position, so finger 7 is reported where it was last,
    // at 1 2.
    tell(
        {"down 10 20.5", "down 1 2 7", " move\t-30 40 \r", "cancel 7", "up 50 60", "back", "background", "foreground"});
    EXPECT_THAT(m_log->m_heard, ElementsAre("began 0 10 20.5", "began 7 1 2", "moved 0 -30 40", "cancelled 7 1 2",
                                            "ended 0 50 60", "back", "pause", "resume"));
}

TEST_F(DriveTest, TheClockAdvancesWithFramesAndByShifts) {
    const std::int64_t start = unixSeconds();
    int frames = 0;
    m_log->everyFrame([&frames](float) { ++frames; });
    // Frames run in the steps of 59 and 61, 120 in all. The 60 in the background reach no node but
    // still move the clock, so it gains 180 frames, three seconds, less the 100 it was shifted.
    tell({"step 59", "step 0", "step 61", "clock -100", "background", "step 60"});
    EXPECT_EQ(frames, 120);
    EXPECT_EQ(unixSeconds() - start, 3 - 100);
}

TEST_F(DriveTest, AMalformedCommandIsAnErrorAndDoesNothing) {
    const std::int64_t start = unixSeconds();
    // Among these are surplus words, fractions, numbers too large for their type, a clock shift
    // that would overflow, and a picture path below /dev/null, which can't be a folder.
    for (const char* command : {"", "jump", "step", "step -1", "step 1.5", "step 600 1", "step 99999999999", "down 1",
                                "down x 1", "down nan 1", "down 1 inf", "down 1 2 x", "down 1 2 3 4", "back 1", "clock",
                                "clock 9223372036854775807", "nodes all", "shot", "shot /dev/null/a.png"})
        EXPECT_THAT(ask(command), StartsWith(R"({"error":")")) << command;
    EXPECT_EQ(ask("\"\\\x01\xff알"), R"({"error":"unknown command: \"\\\u0001\ufffd알"})");
    EXPECT_THAT(m_log->m_heard, IsEmpty());
    EXPECT_EQ(unixSeconds(), start);
}

TEST_F(DriveTest, ListsVisibleNodesInDrawOrder) {
    g_GData->m_nSceneType = SceneType::Ranch;
    // At scale 2 the 100 by 50 panel covers 200 by 100 around (200, 100), which gives the box 100,
    // 50, 300, 150. Its opacity of 9 isn't passed on to its children.
    Node* panel = m_log->add(rectangle({100, 50}, {1, 2, 3}), {.at = Vec2{200, 100}, .scale = 2, .opacity = 9});
    panel->add(label("a\n알", g_aFontPath[1], 10, {.box = {40, 30}}), {.at = panel->middle(), .z = -1});
    panel->add(sprite("absent.png"));
    // A hidden node hides its children from the list too, even though they are visible themselves.
    m_log->add(rectangle({1, 1}, kWhite), {.visible = false})->add(rectangle({1, 1}, kWhite));

    // The label comes first because its z of -1 draws it behind its own parent. The picture
    // without a file has no size, so its box is a single point.
    EXPECT_EQ(ask("nodes"),
              R"({"scene":2,"fading":false,"nodes":[)"
              R"({"text":"a\n알","at":[200,100],"box":[160,70,240,130],"opacity":255,"color":[255,255,255]},)"
              R"({"picture":"","at":[200,100],"box":[100,50,300,150],"opacity":9,"color":[1,2,3]},)"
              R"({"picture":"absent.png","at":[100,50],"box":[100,50,100,50],"opacity":255,"color":[255,255,255]}]})");
}

TEST_F(DriveTest, ListsEachEventOnce) {
    g_Sound->playEff(sfx::kButton);
    g_Sound->playBGM("bgm/absent.mp3");
    g_Sound->playVib(0.5f);
    PlatformBridge::openURLJNI("https://example.org");
    EXPECT_EQ(ask("events"), R"({"events":[{"effect":"sfx/farm/btn.mp3"},{"music":"bgm/absent.mp3"},)"
                             R"({"missing":"bgm/absent.mp3"},{"vibrate":0.5},)"
                             R"({"activity":"openURL","argument":"https://example.org"}]})");
    // Reading the events empties the list.
    EXPECT_EQ(ask("events"), R"({"events":[]})");
}

TEST_F(DriveTest, AVideoEndsInTheNextFrameAsItWasToldTo) {
    for (const VideoOutcome outcome : {VideoOutcome::Watched, VideoOutcome::Skipped, VideoOutcome::None}) {
        host().setVideoOutcome(outcome);
        PlatformBridge::Unity_Ads_Show();
        // Back is sent after the video was started and yet is heard first, so the outcome isn't
        // delivered within the call but by the steps.
        tell({"back", "step 2"});
    }
    EXPECT_THAT(m_log->m_heard, ElementsAre("back", "adsok", "back", "adsskip", "back", "adsnone"));
}

TEST_F(DriveTest, StopsReadingWhenTheGameQuits) {
    // The game quits one second in, during the second command. That one is still answered, but
    // nodes is never read.
    m_log->after(1, [] { director().end(); });
    std::istringstream input("step 1\nstep 100\nnodes\n");
    std::ostringstream output;
    DriveSession(host()).run(input, output);
    EXPECT_EQ(output.str(), format("%s\n%s\n", kOk, kOk));
}

TEST(DriveProgramTest, RunsTheGameWithoutADisplayAndRepeatsItself) {
    std::vector<std::string> runs;
    for (int run = 0; run < 2; ++run) {
        const TempFolder folder;
        // Seed, time, language and video outcome are all fixed, so both runs must match byte for
        // byte, picture included. The shot's path holds a space, so the command has to take the
        // rest of the line as one path.
        Process drive({Process::built("pebblekin-drive"), "--save-dir", folder / "saves", "--seed", "5", "--time",
                       "1800000000", "--language", "ko", "--video", "none"},
                      {"DISPLAY"}, "step 200\nnodes\nevents\nshot " + (folder / "a shot.png").string());
        ASSERT_EQ(drive.wait(), 0) << drive.errors();
        EXPECT_THAT(drive.output(), StartsWith(format("%s\n{\"scene\":0,", kOk)));
        EXPECT_THAT(drive.output(), EndsWith(format("]}\n%s\n", kOk)));
        runs.push_back(drive.output() + folder.read("a shot.png"));

        const PixelSize shot = PngPictures(Assets(folder.path())).decode("a shot.png").value().size;
        EXPECT_EQ(std::pair(shot.width, shot.height), std::pair(1920, 1080));
        const SqliteStore save(folder / "saves", {});
        // The fallback of -1 is no language, so a setting that was never saved can't pass for one.
        EXPECT_EQ(save.getInt(std::to_string(static_cast<int>(SaveKey::Language)), -1), Language::Korean);
    }
    EXPECT_TRUE(runs[0] == runs[1]);
}

TEST(DriveProgramTest, RefusesBadOptions) {
    for (const char* option : {"--seed=x", "--time=1e9", "--language=fr", "--video=maybe", "--fast"}) {
        Process drive({Process::built("pebblekin-drive"), "--save-dir", "saves", option});
        EXPECT_EQ(drive.wait(), 2) << option;
        EXPECT_THAT(drive.errors(), HasSubstr("Usage:"));
    }
    // The folder for the save is required: without it the program exits with 2 as well.
    EXPECT_EQ(Process({Process::built("pebblekin-drive")}).wait(), 2);
}

} // namespace
