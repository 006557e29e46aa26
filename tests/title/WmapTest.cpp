/*
 * Plays the world map: its zoom into an area, its locks and stars, the reveals of new areas and
 * modes, and the star rewards. A test either enters the map directly or calls win(), which stores
 * a result and arrives as if from battle. The map refuses input while it zooms or reveals, so
 * awaitInput() has to come between such a change and the next tap that should count. restart()
 * drops the running game, so what the new map shows comes from the save. Areas, rounds and modes
 * are counted from zero.
 */
#include "support/GameTest.h"
#include "title/WmapScene.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

// The tutorial is marked as finished before the game boots, or its overlay would open on the map
// and take over the input.
class WmapTest : public GameTest {
protected:
    void SetUp() override {
        prepare(SaveKey::TutoStep, kTutorialFinished);
        boot();
    }

    /// Stores the victory and comes back from it.
    void win(int area, int round, int lost = 0) {
        // With nothing lost the round earns its full stars; with lost = 1 it earns two of three,
        // as the first test shows.
        g_GData->m_nArea = area;
        g_GData->m_nRound = round;
        g_GData->endBattleData(0, 0, 0, lost, 0);
        g_GData->m_bFromBattle = true;
        m_map = enter<WmapScene>();
    }

    // Replaces m_map too, since the old pointer belongs to the game that was killed.
    void restart() {
        kill();
        boot();
        m_map = enter<WmapScene>();
    }

    // Six seconds cover the longest wait, a reveal of five. A failed ASSERT ends only this helper;
    // the calling test runs on with the failure recorded.
    void awaitInput() {
        ASSERT_TRUE(stepUntil([this] { return m_map->m_bTouch; }, 6));
    }

    WmapScene* m_map = nullptr;
};

// Winning round 0 opens round 1 and no further. The map comes back zoomed into the area that was
// fought in.
TEST_F(WmapTest, OnlyOpenRoundsStartABattle) {
    win(0, 0, 1);
    awaitInput();
    ASSERT_TRUE(m_map->m_bZoom);
    const auto& stars = m_map->m_aRoundStar[0];
    EXPECT_TRUE(stars[0]->color() == kWhite && stars[1]->color() == kWhite && stars[2]->color() == kBlack);

    // Round 2 is locked, so not even the button sound plays.
    tap(m_map->m_aRoundBtn[2]);
    EXPECT_EQ(timesPlayed(sfx::kButton), 0);
    // The finger lifts away from the button, which cancels the press.
    drag(m_map->m_aRoundBtn[1], {960, 900});
    EXPECT_FALSE(m_map->isLeaving());

    tap(m_map->m_pAutoPlayBtn);
    tap(m_map->m_aRoundBtn[1]);
    EXPECT_EQ(m_map->m_nNextScene, SceneCode::Battle);
    EXPECT_EQ(g_GData->m_nRound, 1);
    EXPECT_TRUE(g_GData->m_bAutoRetryReq);
    // Entering the map again clears the request, so auto retry has to be chosen anew for each
    // battle.
    enter<WmapScene>();
    EXPECT_FALSE(g_GData->m_bAutoRetryReq);
}

TEST_F(WmapTest, AnAreaBelowTheLatestHasEveryRoundOpenAndOnlyTheIslandsAreasZoom) {
    g_GData->m_aLastArea[MapMode::Normal] = 2;
    g_GData->m_aLastRound[MapMode::Normal] = 1;
    g_GData->m_aStar[MapMode::Normal][1][4] = 2;
    m_map = enter<WmapScene>();
    // One below and one above the valid range: zoomInStage() ignores both and keeps the whole
    // island usable.
    for (const int area : {-1, kAreaCount}) {
        m_map->zoomInStage(area);
        EXPECT_TRUE(m_map->m_bTouch && m_map->m_aAreaBtn[MapMode::Normal][0]->isVisible());
    }
    // The latest area is 2 and its latest round 1. Area 1 lies below it and has all five rounds
    // open; area 2 has rounds 0 and 1, which makes two.
    for (const auto& [area, openRounds] : {std::pair{1, 5}, std::pair{2, 2}}) {
        m_map->zoomInStage(area);
        awaitInput();
        for (int round = 0; round < kRoundCount; ++round) {
            const bool open = round < openRounds;
            EXPECT_EQ(m_map->m_aRoundLock[round]->isVisible(), !open) << area << round;
            EXPECT_EQ(m_map->m_aRoundStar[round][0]->isVisible(), open) << area << round;
        }
        back();
        awaitInput();
    }
    // Round 4 was locked in area 2, so its stars were hidden there. Back in area 1 they must show
    // the two stored above.
    const auto& lastStars = m_map->m_aRoundStar[4];
    m_map->zoomInStage(1);
    awaitInput();
    EXPECT_TRUE(lastStars[0]->color() == kWhite && lastStars[1]->color() == kWhite && lastStars[2]->color() == kBlack);
}

TEST_F(WmapTest, BackZoomsOutThenLeavesAndDropsAHeldButton) {
    m_map = enter<WmapScene>();
    tap(m_map->m_aAreaBtn[0][0]);
    // Back during the zoom in is ignored: the map still arrives at the area.
    back();
    awaitInput();
    ASSERT_TRUE(m_map->m_bZoom);
    press(m_map->m_aRoundBtn[0]);
    back();
    awaitInput();
    // The button was pressed before the zoom out, and its release afterwards must not start the
    // round.
    lift(m_map->m_aRoundBtn[0]);
    EXPECT_FALSE(m_map->m_bZoom || m_map->isLeaving());
    EXPECT_EQ(m_map->m_aMap[0]->screenBox(), Rect(0, 0, 1920, 1080));
    tap(m_map->m_pBackBtn);
    EXPECT_EQ(m_map->m_nNextScene, SceneCode::Ranch);
}

TEST_F(WmapTest, AButtonLetGoDuringTheZoomOutShrinksBackAndDoesNothing) {
    m_map = enter<WmapScene>();
    const std::pair<const char*, Sprite*> buttons[]{
        {"round", m_map->m_aRoundBtn[0]}, {"auto retry", m_map->m_pAutoPlayBtn}, {"back", m_map->m_pBackBtn}};
    for (const auto& [name, button] : buttons) {
        tap(m_map->m_aAreaBtn[0][0]);
        awaitInput();
        press(button);
        // Long enough for the button to reach its pressed size, which is larger than its normal
        // one.
        stepSeconds(0.2);
        ASSERT_FLOAT_EQ(button->scaleX(), kPressedScale) << name;
        back();
        stepSeconds(0.2);
        // The release falls in the time when the map takes no input. The button must still return
        // to its size, or it would stay enlarged at the next zoom in.
        ASSERT_FALSE(m_map->m_bTouch);
        lift(button);
        awaitInput();
        stepSeconds(0.2);
        EXPECT_FLOAT_EQ(button->scaleX(), 1) << name;
        EXPECT_FALSE(m_map->m_bZoom || m_map->isLeaving() || g_GData->m_bAutoRetryReq) << name;
    }
}

TEST_F(WmapTest, AButtonLetGoAfterTheBackKeyHasLeftTheIslandDoesNothing) {
    m_map = enter<WmapScene>();
    Sprite* area = m_map->m_aAreaBtn[0][0];
    press(area);
    stepSeconds(0.2);
    // With the whole island in view, back leaves for the ranch at once, while the area's button is
    // still held.
    back();
    ASSERT_EQ(m_map->m_nNextScene, SceneCode::Ranch);
    // The map lets its pictures go on the way out; these keep it and two of them to look at.
    const Ref<Node> map = m_map->shared_from_this();
    const Ref<Node> button = area->shared_from_this();
    const Ref<Node> island = m_map->m_aMap[0]->shared_from_this();
    lift(area);
    step(5);
    EXPECT_EQ(m_map->m_nNextScene, SceneCode::Ranch);
    EXPECT_LT(button->scaleX(), kPressedScale) << "the button shrinks back";
    EXPECT_FLOAT_EQ(island->scaleX(), 1) << "the area began to zoom in";
}

// A return from battle normally zooms into the area. During the tutorial it must not, because the
// overlay needs the area buttons in view.
TEST_F(WmapTest, LeavingTheTutorialsBattleComesBackToTheWholeIsland) {
    g_GData->m_nTutoStep = 49;
    g_GData->m_bFromBattle = true;
    m_map = enter<WmapScene>();
    stepSeconds(1);
    EXPECT_TRUE(m_map->m_pTutoLayer && m_map->m_aAreaBtn[0][0]->isShown());
    EXPECT_FALSE(m_map->m_bZoom || g_GData->m_bFromBattle);
}

TEST_F(WmapTest, ARevealIsRepeatedUntilItHasEnded) {
    win(0, kLastRound);
    stepSeconds(3);
    EXPECT_TRUE(findLabel("New area discovered"));
    // The game is killed three seconds into the reveal. Nothing about its end has been saved, so
    // the next start plays it from the beginning.
    restart();
    // The reveal takes 300 frames, five seconds. The new area is saved and input returns only in
    // the last of them.
    step(299);
    EXPECT_FALSE(m_map->m_bTouch);
    EXPECT_EQ(flushed(saveKey(SaveKey::LastArea, {0})), 0);
    step();
    EXPECT_TRUE(m_map->m_bTouch && !m_map->m_bZoom);
    restart();
    EXPECT_TRUE(m_map->m_bTouch);
    EXPECT_TRUE(findLabel("2. Forest"));
    EXPECT_FALSE(m_map->m_aAreaBtn[0][2]);
}

TEST_F(WmapTest, TheLastAreaOpensHardAndThenMaster) {
    m_map = enter<WmapScene>();
    // The tabs reach the right edge, so x = 1900 hits one whether or not it is drawn out.
    tap({1900, m_map->m_aModeBtn[MapMode::Hard]->y()});
    EXPECT_TRUE(showsText("after clearing the normal mode"));
    m_map = enter<WmapScene>();
    tap({1900, m_map->m_aModeBtn[MapMode::Master]->y()});
    EXPECT_TRUE(showsText("after clearing the hard mode"));

    for (const int mode : {MapMode::Normal, MapMode::Hard}) {
        // The last area's own reveal is still due, and must be saved for its own mode.
        g_GData->m_aAreaOpen[mode][kLastArea] = true;
        g_GData->saveAllData();
        win(kLastArea, kLastRound);
        stepSeconds(3);
        // Killed in mid-reveal, the game must come back in the old mode and play the reveal again,
        // a little over five seconds in all.
        restart();
        EXPECT_EQ(g_GData->m_nMode, mode);
        stepSeconds(5.1);
        EXPECT_TRUE(m_map->m_bTouch && m_map->m_aMap[mode + 1]->isVisible() && !m_map->m_aMap[mode]->isVisible());
        EXPECT_EQ(flushed(SaveKey::ModeOpen), mode + 1);
        EXPECT_EQ(flushed(SaveKey::Mode), mode + 1);
        EXPECT_EQ(flushed(saveKey(SaveKey::LastArea, {mode})), kLastArea);
    }
    tap({1900, m_map->m_aModeBtn[MapMode::Normal]->y()});
    EXPECT_EQ(flushed(SaveKey::Mode), MapMode::Normal);
    awaitInput();
    const auto& normal = *m_map->m_aModeBtn[MapMode::Normal];
    const auto& master = *m_map->m_aModeBtn[MapMode::Master];
    // The chosen tab stands 50 further out than the others, at 1850 instead of 1900.
    EXPECT_EQ(normal.position(), Vec2(1850, 940));
    EXPECT_EQ(master.position(), Vec2(1900, 680));
    EXPECT_TRUE(normal.color() == kWhite && m_map->m_aModeLabel[MapMode::Normal]->color() == kYellow);
    EXPECT_TRUE(master.color() == kDisabledButton && m_map->m_aModeLabel[MapMode::Master]->color() == kDisabledCaption);
}

TEST_F(WmapTest, AStarRewardPaysOnceOnTopOfTheEggsLaidMeanwhile) {
    const auto level = LvDBClass::getLv(1);
    g_GData->m_nEggCount = 0;
    g_GData->saveLastEggTime();
    // Far more time passes than the eggs need, so laying stops at m_nMaxEgg. The reward of five
    // must come on top and not be cut off at that limit.
    host().shiftClock(level->m_nEggTime * 1000);
    for (int round = 0; round < 3; ++round)
        win(0, round);
    awaitInput();

    // Box 0 is tapped twice and pays once; boxes 1 and 2 haven't been earned yet.
    for (const int box : {0, 0, 1, 2})
        tap(m_map->m_aStarBox[box]);
    EXPECT_EQ(timesPlayed(sfx::kPick), 1);
    EXPECT_EQ(flushed(SaveKey::EggCount), level->m_nMaxEgg + 5);
    // The reward must also stay taken after a restart, when the box shows its check mark and
    // another tap adds nothing.
    restart();
    tap(m_map->m_aAreaBtn[0][0]);
    awaitInput();
    tap(m_map->m_aStarBox[0]);
    EXPECT_TRUE(m_map->m_aStarBoxCheck[0]->isShown());
    EXPECT_EQ(g_GData->m_nEggCount, level->m_nMaxEgg + 5);
}

} // namespace
