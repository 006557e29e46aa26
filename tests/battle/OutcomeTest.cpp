/*
 * Runs battles to their end and checks what follows: the result screen, what is saved, the exits
 * and auto retry. Some tests fight for real, while others call winWith to open the victory screen
 * with known loot, so that amounts and frame counts can be predicted. From there the result layer
 * moves through its states as frames are stepped, and the tests wait for a state before they tap.
 * Save checks compare the store, or restart the game and read g_GData again.
 */
#include "BattleTest.h"

#include "menus/LvUpLayer.h"
#include "ranch/FarmScene.h"
#include "title/WmapScene.h"

using namespace engine;

namespace {

// Adds a shortcut to the victory screen and helpers that read it. A battle must have been started
// before any of them is used.
class OutcomeTest : public BattleTest {
protected:
    /// Opens the victory screen at once, on this loot.
    void winWith(const _BattleGetItem& loot, float seconds) {
        *data().m_pGetItem = loot;
        // The time matters as well as the loot, since the rubies are its whole seconds: 90.5 pays
        // 90.
        data().m_pStage->m_fTime = seconds;
        m_battle->set_BattleClear();
    }

    [[nodiscard]] bool stepToResult(ResultState state) {
        return stepUntil([&] { return result().m_nState == state; });
    }

    // The order is experience, gold, gems, rubies, as the expected lists below have it.
    std::vector<std::string> amounts() const {
        return {result().m_pExpLabel->text(), result().m_aItemLabel[ItemKind::Gold]->text(),
                result().m_aItemLabel[ItemKind::Gems]->text(), result().m_pRubyLabel->text()};
    }
};

TEST_F(OutcomeTest, EveryBattleOfTheMapReachesItsEndScreen) {
    g_GData->m_bSpeedX2 = true;
    g_GData->m_aTypeLv.fill(1000);
    // One counter covers the three nested choices, with the round changing fastest: the first
    // kRoundCount battles are area 0 of mode 0, and the next ones are area 1.
    for (int battle = 0; battle < kModeCount * kAreaCount * kRoundCount; ++battle) {
        const int mode = battle / (kAreaCount * kRoundCount);
        const int area = battle / kRoundCount % kAreaCount;
        const int round = battle % kRoundCount;
        SCOPED_TRACE(format("mode %d, area %d, round %d", mode, area, round));
        // Between them, the teams bring every creature.
        std::vector<int> team{kChampion, kChampion - 3};
        // Three consecutive ids per battle, so battle 0 brings 0 to 2 and battle 1 brings 3 to 5.
        // The remainder wraps the ids round at the end of the list.
        for (int other = 0; other < 3; ++other)
            team.push_back((battle * 3 + other) % kCreatureIdCount);
        setTeam(team);
        startBattle(mode, area, round);
        ASSERT_TRUE(fightToButtons());
        EXPECT_EQ(m_battle->m_nBattleState, BattleState::Won);
    }
    // Checked once after the loop, so it covers the assets asked for by all the battles together.
    EXPECT_EQ(missingAssets(), std::vector<std::string>{});
}

TEST_F(OutcomeTest, AVictoryIsStoredBeforeItIsShown) {
    g_GData->m_nEggCount = 2;
    g_GData->m_aTypeLv.fill(1000);
    g_GData->m_aLastRound[MapMode::Hard] = kLastRound;
    startBattle(MapMode::Hard, 0, kLastRound);
    // Adds a member who counts as fallen, which leaves the number of living unchanged. The loss
    // costs a star: 2 are stored below, where a win without losses plays three star sounds.
    data().m_nUserCount += 1;
    data().m_nUserDieCount = 1;
    ASSERT_TRUE(stepToState(BattleState::Won));
    // The loot and the time have to be copied now, because the battle is gone after the restart.
    const auto [gold, gems] = data().m_pGetItem->m_aItem;
    const int seconds = static_cast<int>(data().m_pStage->m_fTime);
    ASSERT_GT(gold, 0);
    // Seven enemies of rank 15 and six of rank 14.
    int exp = 7 * 76 + 6 * 68;
    // The 532 + 408 = 940 points are spent level by level from level 1. What is left over is the
    // experience expected within the level reached.
    int level = 1;
    for (; exp >= LvDBClass::getMaxExp(level); ++level)
        exp -= LvDBClass::getMaxExp(level);

    // Ends the game right after the win and starts it again, so the values below can only come
    // from what was already in the store.
    kill();
    boot();
    EXPECT_EQ(g_GData->m_nLv, level);
    EXPECT_EQ(g_GData->m_nExp, exp);
    // The mode's gold bonus is twice the loot, which makes three times in all. The gems get a
    // fixed 7 on top of those dropped.
    EXPECT_EQ(g_GData->m_nGold, gold * 3);
    EXPECT_EQ(g_GData->m_nCash, gems + 7);
    EXPECT_EQ(g_GData->m_nRuby, seconds);
    // Going up a level refills the eggs, from the 2 set above to the most that the new level
    // allows.
    EXPECT_EQ(g_GData->m_nEggCount, LvDBClass::getLv(level)->m_nMaxEgg);
    EXPECT_EQ(g_GData->m_aStar[MapMode::Hard][0][kLastRound], 2);
    EXPECT_TRUE(g_GData->m_aAreaOpen[MapMode::Hard][1]);
    const std::array<int, kQuestCount> quests{gold * 3, gems + 7, 0, 0, 0, 0, level, 0, 0, 1, 9, 0};
    EXPECT_EQ(g_GData->m_aQuestCount, quests);
}

TEST_F(OutcomeTest, ADefeatStoresNothingEvenAfterAKill) {
    setTeam({creatureId(9, CreatureType::Agility, 2)});
    const auto saved = m_store.flushed();
    startBattle(MapMode::Normal, 2, kLastRound);
    ASSERT_TRUE(fightToEnd());
    ASSERT_EQ(m_battle->m_nBattleState, BattleState::Lost);
    // Without some experience earned, the unchanged store at the end would prove nothing.
    ASSERT_GT(data().m_pGetItem->m_nExp, 0);

    // Back does nothing while the defeat screen is still coming up. Its buttons can be tapped
    // after 2.8 seconds.
    back();
    EXPECT_FALSE(m_battle->isLeaving());
    stepSeconds(2.8);
    tap(findLabel("Ranch"));
    EXPECT_EQ(m_battle->m_nNextScene, SceneCode::Ranch);
    // Quitting is included, so a save made on the way out would show up in the comparison too.
    quit();
    EXPECT_EQ(m_store.flushed(), saved);
}

TEST_F(OutcomeTest, ABattleWithoutATeamIsLostInsteadOfHanging) {
    // An id out of range leaves its slot empty, so the battle has nobody to fight for the team.
    setTeam({999});
    startBattle();
    EXPECT_TRUE(stepToState(BattleState::Lost));
}

TEST_F(OutcomeTest, TheCountUpKeepsItsPaceAndASkipEndsOnTheSameNumbers) {
    const _BattleGetItem loot{
        .m_aItem = {3000, 3}, .m_aPlusItem = {0, 2}, .m_nExp = 500, .m_fPlusExp = 0.2f, .m_fPlusGold = 0.5f};
    for (const bool skip : {false, true}) {
        // The first pass ends on level 3, so level and experience are reset to give the second the
        // same start.
        g_GData->m_nLv = 1;
        g_GData->m_nExp = 0;
        startBattle();
        winWith(loot, 90.5f);
        clearEvents();
        tap({10, 500}); // The stars can't be skipped.
        // The star phase keeps its full length despite the tap. The 2 taken off are frames that
        // have already gone by when the counting begins.
        EXPECT_EQ(framesUntil([&] { return result().m_nState == ResultState::Exp; }), 360 - 2);
        // Left alone, the count-up takes 121 + 102 + 40 + 30 = 293 frames. Back jumps to the end
        // of it, and everything after this branch must hold either way.
        if (skip) {
            back();
        } else {
            // Experience and gold with their bonuses, gems with theirs and a short pause, rubies.
            EXPECT_EQ(framesUntil([&] { return result().m_nState == ResultState::Counted; }),
                      (49 + 31 + 10 + 31) + (30 + 31 + 10 + 31) + (3 + 4 + 2 + 31) + 30);
            EXPECT_EQ(timesPlayed(sfx::kResultTick), 4);
        }
        // 500 * 1.2 experience, 3000 * 1.5 gold, 3 + 2 gems and the whole seconds of 90.5.
        EXPECT_EQ(amounts(), (std::vector<std::string>{"600", "4,500", "5", "90"}));
        for (const char* text : {"1min 30sec", "+ 20.0%", "+ 50.0%", "+ Bonus"})
            EXPECT_TRUE(findLabel(text)) << text;
        EXPECT_EQ(result().m_pLvLabel->text(), "3");
        EXPECT_EQ(timesPlayed(sfx::kLevelUp2), 2);
        EXPECT_EQ(timesPlayed(sfx::kStar), 3);

        // The level-up window ignores input until m_bTouch is set, so back has to wait for it.
        // Closing the window is what lets the screen become ready.
        ASSERT_TRUE(stepUntil([&] { return result().m_pLvUp->m_bTouch; }));
        back();
        ASSERT_TRUE(stepToResult(ResultState::Ready));
        EXPECT_FALSE(result().m_pLvUp->isVisible() || result().m_pBlack->isVisible());
    }
}

TEST_F(OutcomeTest, AtTheTopLevelNoExperienceIsCounted) {
    // At the top level the 500 points and their 20% bonus are dropped: the count stays at 0, the
    // bonus label is hidden and the gauge keeps its width of 157.
    g_GData->m_nLv = kTopRanchLevel;
    g_GData->m_nExp = kMoneyCap;
    startBattle();
    winWith({.m_nExp = 500, .m_fPlusExp = 0.2f}, 10);
    ASSERT_TRUE(stepToResult(ResultState::Ready));
    EXPECT_EQ(amounts(), (std::vector<std::string>{"0", "0", "0", "10"}));
    EXPECT_EQ(result().m_pLvLabel->text(), "70");
    EXPECT_EQ(result().m_pGage->width(), 157);
    EXPECT_FALSE(result().m_pExpPlus->isVisible());
}

TEST_F(OutcomeTest, OnlyTheFirstExitCountsAndAnAreasLastRoundHasNoNext) {
    startBattle(MapMode::Normal, 0, 3);
    ASSERT_TRUE(fightToButtons());
    // The first tap decides. If the second counted, the round would move on twice, and if the last
    // one did, no new battle would be found.
    tap(findLabel("Next"));
    tap(findLabel("Next"));
    tap(findLabel("Leave"));
    stepSeconds(2);
    // The old scene has been replaced, so m_battle has to be fetched again before anything uses
    // it.
    m_battle = find<BattleScene>();
    ASSERT_TRUE(m_battle);
    EXPECT_EQ(g_GData->m_nRound, kLastRound);
    EXPECT_EQ(g_GData->m_nArea, 0);
    EXPECT_FALSE(g_GData->m_bFromBattle);

    ASSERT_TRUE(fightToButtons());
    EXPECT_TRUE(findLabel("Retry"));
    EXPECT_FALSE(findLabel("Next"));
    back();
    EXPECT_TRUE(stepUntilScene<WmapScene>());
}

TEST_F(OutcomeTest, AutoRetryFightsThirtyBattlesUnattendedAndEndsOnTheMap) {
    g_GData->m_bSpeedX2 = true;
    for (const bool wins : {true, false}) {
        setTeam({wins ? kChampion : kWeakling});
        // The request is made before the battle starts and again for each series, as auto retry is
        // off once a series has ended.
        g_GData->m_bAutoRetryReq = true;
        startBattle(MapMode::Normal, 1);
        clearEvents();
        EXPECT_TRUE(findLabel("1 / 30"));
        ASSERT_TRUE(stepUntilScene<WmapScene>(3600));
        EXPECT_EQ(timesPlayed(wins ? sfx::kClear : sfx::kFailed), 30);
        EXPECT_FALSE(g_GData->m_bAutoRetry);
    }
    // Two series of thirty were fought but only 30 is stored, so the defeats add nothing to this
    // quest.
    EXPECT_EQ(flushed(saveKey(SaveKey::QuestCount, {QuestKind::Explore})), 30);
}

TEST_F(OutcomeTest, TheRetryBoxMakesRoomForBothEndScreens) {
    for (const bool wins : {true, false}) {
        setTeam({wins ? kChampion : kWeakling});
        g_GData->m_bAutoRetryReq = true;
        startBattle(MapMode::Normal, 1);
        ASSERT_TRUE(fightToButtons());
        const Rect title = findLabel(wins ? "Round clear" : "Round failed")->screenBox();
        EXPECT_GT(hud().m_pRetryBox->screenBox().x, title.x + title.width);
    }
}

TEST_F(OutcomeTest, TheBoxCancelsAutoRetryEvenDuringTheCountdown) {
    g_GData->m_bAutoRetryReq = true;
    startBattle();
    // Answering "No" only closes the question. The series goes on, as the countdown reached below
    // shows.
    tap(hud().m_pRetryBox);
    tap(findLabel("No"));
    EXPECT_FALSE(showsText("Cancel Auto Retry?"));

    winWith({}, 1);
    ASSERT_TRUE(stepToResult(ResultState::Countdown));
    stepSeconds(2.5);
    tap(hud().m_pRetryBox);
    tap(findLabel("Yes"));
    // Long enough for the countdown to have run out, so finding the same scene object proves that
    // no new battle was started.
    stepSeconds(3);
    ASSERT_EQ(find<BattleScene>(), m_battle);
    EXPECT_FALSE(findPicture("battle/retry_box"));
    tap(findLabel("Ranch"));
    EXPECT_TRUE(stepUntilScene<FarmScene>());
}

} // namespace
