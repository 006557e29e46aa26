// The real program in a real window, worked with a mouse. The test knows of it only what is on the
// screen, in the save and in the recorded sound.

#include "battle/BattleResultLayer.h"
#include "battle/BattleScene.h"
#include "common/PngPictures.h"
#include "common/SaveFile.h"
#include "core/GameClock.h"
#include "core/TeamSave.h"
#include "ranch/FarmScene.h"
#include "support/GameTest.h"
#include "support/Recording.h"
#include "support/VirtualDisplay.h"
#include "title/IntroScene.h"
#include "title/TitleScene.h"
#include "title/WmapScene.h"

#include <unistd.h>

#include <csignal>
#include <ctime>
#include <iostream>

using namespace engine;

namespace {

/// Small, because several of these games may be drawn in software at once.
constexpr PixelSize kWindow{640, 360};
constexpr float kPixelsPerUnit = kWindow.width / 1920.0f;
constexpr Rect kWholeView{0, 0, 1920, 1080};
/// No scene has a button here.
constexpr Vec2 kNowhere{20, 500};
constexpr float kAudible = 0.02f;

/// How a part of the view looks at some point of the game.
struct Sight {
    Bitmap frame;
    Rect part;

    /// Most of it has to match: clouds drift, creatures stand elsewhere and numbers change.
    bool isIn(const Bitmap& window) const {
        constexpr int kTolerance = 8;
        constexpr float kStride = 12;
        int samples = 0;
        int matches = 0;
        for (float y = part.y + kStride / 2; y < part.top(); y += kStride) {
            for (float x = part.x + kStride / 2; x < part.right(); x += kStride, ++samples) {
                const int at = 4 * (static_cast<int>((kWholeView.height - y) * kPixelsPerUnit) * kWindow.width +
                                    static_cast<int>(x * kPixelsPerUnit));
                matches += std::ranges::all_of(std::array{at, at + 1, at + 2}, [&](int byte) {
                    return std::abs(frame.pixels.at(byte) - window.pixels.at(byte)) <= kTolerance;
                });
            }
        }
        return matches > samples * 2 / 3;
    }
};

/// A test first rehearses on the headless host, to learn how the screens look and where their buttons
/// are. So it goes on working when the art or a layout changes.
class RealWindowTest : public GameTest {
protected:
    RealWindowTest() {
        m_options.view = kWindow;
        m_options.unixSeconds = std::time(nullptr);
    }

    void TearDown() override {
        if (!HasFailure() || !m_game)
            return;
        const auto file = Process::built(format("last-seen-%d.png", getpid()));
        platform::writePng(m_display.topLeftPixels(kWindow), file);
        std::cerr << m_game->errors() << "The last thing seen is in " << file << '\n';
    }

    template <class Scene>
    Scene& rehearse(double seconds) {
        Scene& scene = *enter<Scene>();
        stepSeconds(seconds);
        return scene;
    }
    Sight sight(Rect part = kWholeView) { return {host().snapshot(), part}; }

    /// Gives the rehearsal and the real game the save of a player who is past the tutorial.
    void prepareReturningPlayer(bool music = true, bool effects = true) {
        boot();
        g_GData->m_bIntroViewed = true;
        g_GData->m_nTutoStep = kTutorialFinished;
        g_GData->m_nLastEventTime = GameClock::now();
        g_GData->m_aOpt[GameOption::Music] = music;
        g_GData->m_aOpt[GameOption::Effects] = effects;
        saveTeamSlot(0, creatureId(8, CreatureType::Attack, 0));
        g_GData->saveAllData();
        platform::SaveFile::create(m_saves / "save.db", m_store.flushed());
    }

    void start() {
        Process::Words environment = m_display.environment();
        std::ranges::copy(m_recording.environment(), std::back_inserter(environment));
        environment.push_back("LANGUAGE=en");
        m_game.emplace(Process::Words{Process::built("pebblekin"), "--save-dir", m_saves.path()}, environment);
        // Until it has drawn a frame, the game may still be placing its window itself.
        const Sight emptyScreen{{kWindow, std::vector<std::uint8_t>(4 * kWindow.width * kWindow.height)}, kWholeView};
        ASSERT_TRUE(eventually([&] { return !sees(emptyScreen); })) << m_game->errors();
        m_window = m_display.gameWindow();
        m_display.xdotool(format("windowmove %s 0 0 windowsize --sync %s %d %d", m_window.c_str(), m_window.c_str(),
                                 kWindow.width, kWindow.height));
    }

    void expectOrderlyEnd() {
        m_game->signal(SIGTERM);
        EXPECT_EQ(m_game->wait(), 0);
        EXPECT_EQ(m_game->errors().find("Missing"), std::string::npos) << m_game->errors();
        EXPECT_FALSE(std::filesystem::exists(m_saves / "save.db-wal")) << "the save was not closed";
    }

    bool sees(const Sight& sight) const { return sight.isIn(m_display.topLeftPixels(kWindow)); }

    int saved(const std::string& key) const {
        return std::get<int>(platform::SaveFile(m_saves / "save.db").read().at(key));
    }

    /// The game drops clicks while it fades or zooms, and there is no telling how long that takes on a
    /// busy machine. One click too many must do no harm at that point of the next screen.
    [[nodiscard]] bool clickUntil(Vec2 at, const std::function<bool()>& done) {
        return eventually([&] {
            if (done())
                return true;
            m_display.xdotool(format("mousemove %.0f %.0f click 1", at.x * kPixelsPerUnit,
                                     (kWholeView.height - at.y) * kPixelsPerUnit));
            return false;
        });
    }
    [[nodiscard]] bool clickUntil(Vec2 at, const Sight& sight) {
        return clickUntil(at, [&] { return sees(sight); });
    }

    Sight rehearseStory() { return sight(rehearse<IntroScene>(0.5).m_pTextBox->screenBox()); }

    VirtualDisplay m_display;
    TempFolder m_saves;
    Recording m_recording;
    std::optional<Process> m_game;
    std::string m_window;
};

TEST_F(RealWindowTest, AFirstStartLeadsFromTheLogoThroughTheStoryToTheRanch) {
    rehearse<TitleScene>(5);
    const Sight logo = sight();
    stepSeconds(5);
    const Sight title = sight();
    const Sight story = rehearseStory();
    rehearse<FarmScene>(3);
    const Sight tutorial = sight();

    start();
    ASSERT_TRUE(eventually([&] { return sees(logo); }));
    ASSERT_TRUE(eventually([&] { return sees(title); }));
    EXPECT_EQ(saved(saveKey(SaveKey::IntroViewed)), 0);
    ASSERT_TRUE(clickUntil(kNowhere, story));
    ASSERT_TRUE(clickUntil(kNowhere, [this] { return saved(saveKey(SaveKey::IntroViewed)) == 1; }));
    ASSERT_TRUE(eventually([&] { return sees(tutorial); }));
    expectOrderlyEnd();
}

TEST_F(RealWindowTest, ALaterStartSkipsTheStoryAndWalksToABattleAndBack) {
    prepareReturningPlayer();
    const Sight story = rehearseStory();
    const Spot gate = rehearse<FarmScene>(1).m_pUi->m_pWmapDoor;
    const Sight ranch = sight();
    const WmapScene& mapScene = rehearse<WmapScene>(1);
    const Sight map = sight();
    const Spot firstArea = mapScene.m_aAreaBtn[MapMode::Normal][0];
    tap(firstArea);
    stepSeconds(1);
    const Sight area = sight();
    const Spot firstRound = mapScene.m_aRoundBtn[0];
    const Spot backButton = mapScene.m_pBackBtn;
    const Spot leaveButton = rehearse<BattleScene>(0).m_pResultLayer->m_aBtn[EndButton::Leave];

    start();
    ASSERT_TRUE(clickUntil(kNowhere, [&] { return sees(ranch) || sees(story); }));
    ASSERT_FALSE(sees(story));
    ASSERT_TRUE(clickUntil(gate, map));
    ASSERT_TRUE(clickUntil(firstArea, area));
    ASSERT_TRUE(clickUntil(firstRound, [this] { return saved(saveKey(SaveKey::Stars, {0, 0, 0})) > 0; }));
    ASSERT_FALSE(sees(area));
    ASSERT_TRUE(clickUntil(leaveButton, area));
    ASSERT_TRUE(clickUntil(backButton, ranch));
    expectOrderlyEnd();
    EXPECT_GT(saved(saveKey(SaveKey::Gold)), 0);
}

struct SoundOptions {
    const char* name;
    bool music;
    bool effects;

    friend std::ostream& operator<<(std::ostream& out, const SoundOptions& options) { return out << options.name; }
};

class RealSoundTest : public RealWindowTest, public ::testing::WithParamInterface<SoundOptions> {
protected:
    bool isSilent() const { return peakOf(m_recording.listen(1)) == 0; }
    float peakSince(std::size_t start) const {
        return peakOf(
            m_recording.read(start, static_cast<double>(m_recording.length() - start) / Recording::kSamplesPerSecond));
    }
};

TEST_P(RealSoundTest, OnlyWhatIsSwitchedOnIsHeardAndNothingInTheBackground) {
    const auto [name, music, effects] = GetParam();
    prepareReturningPlayer(music, effects);
    const Spot hatchButton = rehearse<FarmScene>(1).m_pUi->m_pHatchBtn;
    const Sight ranch = sight();

    // An idle ranch has its tune and no effects.
    start();
    ASSERT_TRUE(clickUntil(kNowhere, ranch));
    EXPECT_EQ(isSilent(), !music);

    const std::size_t beforeHatching = m_recording.length();
    const std::string hatches = saveKey(SaveKey::QuestCount, {QuestKind::Hatch});
    ASSERT_TRUE(clickUntil(hatchButton, [&] { return saved(hatches) > 0; }));
    if (!music && !effects) {
        EXPECT_EQ(peakSince(0), 0);
        return;
    }
    EXPECT_GT(peakSince(beforeHatching), kAudible);

    m_display.xdotool("windowunmap --sync " + m_window);
    ASSERT_TRUE(eventually([this] { return isSilent(); }));
    EXPECT_TRUE(isSilent());
    m_display.xdotool("windowmap --sync " + m_window);
    if (music) {
        EXPECT_TRUE(eventually([this] { return peakOf(m_recording.listen(1)) > kAudible; }));
    }
    expectOrderlyEnd();
}

INSTANTIATE_TEST_SUITE_P(Options, RealSoundTest,
                         ::testing::Values(SoundOptions{"Music", true, false}, SoundOptions{"Effects", false, true},
                                           SoundOptions{"Neither", false, false}));

} // namespace
