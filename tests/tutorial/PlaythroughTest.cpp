// The tutorials from end to end, across the real screens.

#include "tutorial/TutorialScenes.h"

#include "battle/BattleDataClass.h"
#include "battle/BattleFailedLayer.h"
#include "battle/BattleMonsterClass.h"
#include "battle/BattleScene.h"
#include "menus/NewPopupLayer.h"
#include "menus/OptLayer.h"
#include "title/WmapScene.h"
#include "tutorial/TutoTexts.h"

#include <map>
#include <numeric>
#include <random>
#include <set>
#include <tuple>

using namespace engine;

namespace {

using Steps = std::vector<int>;

// Both ends are included: stepsFrom(70, 75) holds six steps.
Steps stepsFrom(int first, int last) {
    Steps steps(last - first + 1);
    std::iota(steps.begin(), steps.end(), first);
    return steps;
}

// Adds to the fixture the checks and waits that several playthroughs share. expectEachGiftOnce()
// is meant for the ranch after a finished tutorial, as it also checks which creatures are left
// there.
class Playthrough : public TutorialScenes {
protected:
    void expectEachGiftOnce() {
        EXPECT_EQ(g_GData->m_nAdsCount, 1) << "free drinks";
        EXPECT_EQ(g_GData->m_nEggGrade, 1);
        EXPECT_EQ(g_GData->m_aQuestLv[QuestKind::EarnGold], 1);
        // The whole-number division allows for small earnings: from 100,000 to 199,999 gold it
        // gives 1, while a second gift would give 2. The eggs below are counted the same way, with
        // 10 to 19 as one gift.
        EXPECT_EQ(g_GData->m_aQuestCount[QuestKind::EarnGold] / 100'000, 1) << "gifts of gold";
        EXPECT_NEAR(g_GData->m_nGold, 100'000, 20'000);
        EXPECT_EQ(g_GData->m_nEggCount / 10, 1) << "gifts of eggs";
        EXPECT_FALSE(g_GData->isBookEMark());

        const MonsterClass& creatures = *ranch().m_pMonster;
        EXPECT_EQ(creatures.m_nCount, 0);
        // Both creatures are in the team and none is left on the ranch. This must stop the test if
        // it fails, because the next lines use the first two slots.
        ASSERT_EQ(std::ranges::count(creatures.m_aBT, nullptr), kSlotCount - 2);
        EXPECT_EQ(creatures.m_aBT[0]->rank(), 23);
        EXPECT_EQ(creatures.m_aBT[1]->rank(), 3);
    }

    // The flag also drops between chapters, as in the free fight after step 58, so this isn't
    // always the end of the tutorial.
    testing::AssertionResult playChapter() {
        return playUntil([] { return !g_GData->m_bTutoOn; });
    }

    // The layer exists before it takes touches, so waiting for it alone would let the next tap go
    // unheard.
    testing::AssertionResult playUntilDefeat() {
        return playUntil([this] { return find<BattleFailedLayer>() && find<BattleFailedLayer>()->m_bTouch; });
    }
};

TEST_F(Playthrough, FollowingTheHandFinishesEveryBranchInBothLanguages) {
    // Whether these steps come up depends on what hatches, and so on the seed.
    const std::set optional{5, 14, 15, 18};
    const auto isOptional = [&](int step) { return optional.contains(step); };
    Steps certain = stepsFrom(0, 63);
    std::erase_if(certain, isOptional);
    // The second egg is of the first one's type or not; the third of a new type, of the merged one, or neither.
    const std::set<Steps> allBranches{{}, {14, 15}, {5}, {5, 14, 15}, {5, 18}};

    for (const int language : {Language::Korean, Language::English}) {
        std::set<Steps> branches;
        // New seeds are tried until all five branches have been seen, and 200 at most. Each seed
        // plays a whole game, so this is a long test.
        for (unsigned seed = 1; seed <= 200 && branches.size() < allBranches.size(); ++seed) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", seed " << seed);
            startNewGame(seed, language);
            ASSERT_TRUE(playTutorial());
            expectEachGiftOnce();
            EXPECT_EQ(missingAssets(), std::vector<std::string>{});
            EXPECT_FALSE(ranch().m_bLayerOpen);

            Steps branch;
            std::ranges::copy_if(m_stepsMet, std::back_inserter(branch), isOptional);
            branches.insert(branch);
            // Without the optional steps, the record must be the certain ones in order, with none
            // missing or repeated.
            std::erase_if(m_stepsMet, isOptional);
            EXPECT_EQ(m_stepsMet, certain);
            quit();
            EXPECT_EQ(flushed(SaveKey::TutoStep), kTutorialFinished);
        }
        EXPECT_EQ(branches, allBranches);
    }
}

TEST_F(Playthrough, AGameClosedAtEachSavedValueResumesThere) {
    startNewGame();
    // These are values that the tutorial saves on its way. After a restart at each of them, the
    // overlay must open at that very step.
    for (const int saved : {0, 3, 6, 8, 13, 19, 22, 25, 32, 33, 38, 43, 45, 47, 49, 63}) {
        ASSERT_TRUE(playUntil([saved] { return g_GData->m_nTutoStep == saved; })) << saved;
        restart();
        EXPECT_EQ(overlay()->m_nStep, saved);
    }
    ASSERT_TRUE(playTutorial());
    restart();
    EXPECT_EQ(overlay(), nullptr);
    expectEachGiftOnce();
}

TEST_F(Playthrough, EachStepHoldsTheSceneWhileItsActionPlaysOut) {
    // Seconds from the move that completes the step to the start of the next one.
    const std::map<int, double> waits{{0, 0.1}, {1, 3.2}, {13, 3.7}, {19, 0.5}, {29, 2}, {32, 2.1},
                                      {35, 3},  {40, 2},  {44, 0.5}, {45, 0.6}, {48, 3}, {52, 1}};
    constexpr double kFrame = 1.0 / 60;
    startNewGame();
    for (const auto& [waiting, seconds] : waits) {
        ASSERT_TRUE(playUntilStep(waiting));
        // Moves are repeated because a single one may not complete the step.
        while (waitingStep() == waiting)
            makeMove();
        int frames = 1;
        // The limit of 600 frames, ten seconds, keeps a step that never ends from hanging the
        // test.
        for (; overlay()->m_nStep == waiting && frames < 600; ++frames) {
            // The flag must hold all the while, or the player could act on the scene before the
            // next step is ready.
            EXPECT_TRUE(g_GData->m_bTutoOn) << waiting;
            step();
        }
        // Two frames either way are allowed: for step 1, 3.2 seconds are 192 frames, so 190 to 194
        // pass.
        EXPECT_NEAR(frames * kFrame, seconds, 2 * kFrame) << waiting;
    }
}

TEST_F(Playthrough, AGameKilledAtEveryStepStillPaysEachGiftOnce) {
    // The first run kills the game when a step begins to wait, the second when it has just stopped
    // waiting and its action is under way. A restart goes back to the last saved step, so steps in
    // between are played twice, and a gift saved apart from its step would be paid twice.
    for (const bool asTheStepEnds : {false, true}) {
        SCOPED_TRACE(asTheStepEnds ? "killed as each step ends" : "killed as each step starts");
        startNewGame();
        for (int step = 0; step <= 63; ++step) {
            // An empty optional compares as less than any number, so this is false while no step
            // waits. It asks for at least this step because some are left out on certain branches.
            ASSERT_TRUE(playUntil([&] { return waitingStep() >= step; })) << step;
            if (asTheStepEnds) {
                // This asks whether a step waits at all, not for its number: step 0 counts as
                // waiting.
                ASSERT_TRUE(playUntil([&] { return !waitingStep(); }));
            }
            kill();
            restart();
        }
        ASSERT_TRUE(playTutorial());
        expectEachGiftOnce();
    }
}

TEST_F(Playthrough, StrayInputNeverKeepsItFromFinishing) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // The same seed always gives the same rolls, so a failing seed can be played again.
        std::mt19937 dice(seed);
        const auto anywhere = [&] { return Vec2{dice() % 1920, dice() % 1080}; };
        // Only five of the forty outcomes do something, so about one call in eight disturbs the
        // game. The touches use finger 1, to cross the finger that follows the guide. The wait
        // below calls this each time it asks whether step 63 has been met.
        const auto fidget = [&] {
            switch (dice() % 40) {
            case 0:
                return tap(anywhere(), 1);
            case 1:
                return drag(anywhere(), anywhere(), 3, 1);
            case 2:
                press(anywhere(), 1);
                return cancelTouch(1);
            case 3:
                background();
                return foreground();
            case 4:
                return back();
            }
        };
        startNewGame(seed);
        // It stops short of the end, where the ranch would take the stray input itself.
        ASSERT_TRUE(playUntil([&] { return fidget(), met(63); }));
        ASSERT_TRUE(playTutorial());
        expectEachGiftOnce();
    }
}

TEST_F(Playthrough, EveryPageFitsItsBox) {
    for (const int language : {Language::Korean, Language::English}) {
        startNewGame(1, language);
        Label& label = *overlay()->m_pTextLabel;
        for (int step = 0; step <= TutoStep::Transcendence; ++step) {
            // The range also covers numbers that have no step, for which this is null.
            const TutoStepInfo* info = findTutoStep(step);
            // Exactly the text steps have two pages or more.
            EXPECT_EQ(tutoPages(step).size() >= 2, info && info->kind == TutoKind::Text) << step;
            for (const TutoPage& page : tutoPages(step)) {
                label.setText(page.text.in(language));
                // Measured without a box, the text keeps its own line breaks. Any line wider than
                // the label would be wrapped there, so it fails here.
                const Size unwrapped = textLabel(label.text(), 60, {.outline = 6})->size();
                EXPECT_LE(unwrapped.width, label.width()) << label.text();
                EXPECT_LE(label.textSize().height, label.height()) << label.text();
            }
        }
    }
}

// Steps with nothing to work on.

TEST_F(Playthrough, AClockSetBackEndsTheFreeDrinkButNotTheTutorial) {
    startNewGame();
    ASSERT_TRUE(playUntilStep(13));
    // An hour back is enough to end the drink that step 13 gives.
    host().shiftClock(-3600);
    step();
    ASSERT_FALSE(g_GData->m_aBuffOn[Drink::VideoRank]);

    ASSERT_TRUE(playTutorial());
    // Without the drink these steps have nothing to act on, and the hand would point at nothing.
    // The tutorial must pass over them and go on with 31.
    for (const int passedOver : {23, 24, 28, 29, 30})
        EXPECT_FALSE(met(passedOver)) << passedOver;
    EXPECT_TRUE(met(31));
    EXPECT_FALSE(ranch().m_bLayerOpen);
}

TEST_F(Playthrough, AnEmptyRanchPassesOverEveryDrag) {
    // With no creatures there is nothing to merge, so the overlay moves on from 6 to 8 by itself.
    startAt(6);
    EXPECT_EQ(overlay()->m_nStep, 8);
    startAt(22);
    ASSERT_TRUE(playTutorial());
    for (const int passedOver : {23, 24, 28, 44})
        EXPECT_FALSE(met(passedOver)) << passedOver;
}

TEST_F(Playthrough, ACompleteLineBelowTheBooksWindowIsPassedOver) {
    // Every grade of one line in the last kind is marked as found, which completes a line far down
    // in the book, out of the window's view. The steps from 28 to 30 then fall away.
    for (int grade = 0; grade < kGradeCount; ++grade)
        prepare(saveKey(SaveKey::Book, {kBookKindCount - 1, 0, grade}), BookFlag::Found);
    startAt(25);
    ASSERT_TRUE(playUntilStep(32));
    EXPECT_EQ(m_stepsMet, (Steps{25, 26, 27, 31, 32}));
}

TEST_F(Playthrough, TheHandShowsAPairThatCanMerge) {
    const int top = creatureId(kKindCount - 1, 0, kGradeCount - 1);
    // The two creatures of the highest kind and grade are alike but can't go any further, and they
    // come first. The hand must pick another pair: five creatures become four, so one merge did
    // happen.
    startAt(6, {top, top, 0, 1, 4});
    ASSERT_TRUE(playUntilStep(8));
    EXPECT_EQ(m_stepsMet, (Steps{6, 7, 8}));
    EXPECT_EQ(ranch().m_pMonster->m_nCount, 4);
}

TEST_F(Playthrough, AHatchOfAKnownCreatureLeadsPastThePopupStep) {
    // With every type of the lowest kind already found, no hatch is new and no popup opens. A step
    // that waited for one would never end, so 2 and 5 are left out.
    for (int type = 0; type < kTypeCount; ++type)
        prepare(saveKey(SaveKey::Book, {0, type, 0}), BookFlag::Found);
    for (const auto& [saved, creatures, expected] :
         {std::tuple{0, std::vector<int>{}, Steps{0, 1, 3}}, {3, {creatureId(0, 0, 0)}, Steps{3, 4, 6}}}) {
        SCOPED_TRACE(testing::Message() << "saved " << saved);
        startAt(saved, creatures);
        ASSERT_TRUE(playUntilStep(expected.back()));
        EXPECT_EQ(m_stepsMet, expected);
        EXPECT_FALSE(ranch().m_pNewPopup->isVisible());
    }
}

TEST_F(Playthrough, WithoutAPopupAfterTheThirdHatchItRestsUntilTheNextStart) {
    // The level and the known creatures together keep any popup from opening after this hatch.
    prepare(SaveKey::Level, 5);
    for (int type = 0; type < kTypeCount; ++type)
        prepare(saveKey(SaveKey::Book, {0, type, 0}), BookFlag::Found);
    startAt(13);
    // Step 13 ends the chapter without a successor, and the ranch is free again. Only the next
    // start goes on, with step 19.
    ASSERT_TRUE(playChapter());
    EXPECT_EQ(m_stepsMet, Steps{13});
    restart();
    EXPECT_EQ(waitingStep(), 19);
}

// The world map and the first battle.

TEST_F(Playthrough, TheWorldMapTeachesItsPartUntilTheTutorialIsFinished) {
    // 19: the tutorial rested after the third hatch, and the player went out all the same.
    for (const auto& [saved, teaches] : {std::pair{19, true}, {49, true}, {kTutorialFinished, false}}) {
        SCOPED_TRACE(testing::Message() << "saved " << saved);
        // The old game is closed before the step is prepared, so that its own saving can't
        // overwrite the value and the new one reads it on booting.
        quit();
        prepare(SaveKey::TutoStep, saved);
        boot();
        enter<WmapScene>();
        ASSERT_EQ(overlay() != nullptr, teaches);
        if (teaches) {
            // The map starts at its own first step, whichever one was saved.
            EXPECT_EQ(overlay()->m_nStep, TutoStep::WorldMap);
            EXPECT_TRUE(playUntilStep(TutoStep::BattleStart));
        }
    }
}

TEST_F(Playthrough, TheBattleRunsFourSecondsBetweenItsFirstTexts) {
    startNewGame();
    ASSERT_TRUE(playUntilStep(58));
    const BattleScene& battle = *find<BattleScene>();
    EXPECT_TRUE(battle.m_bPause);
    ASSERT_TRUE(playChapter());
    // 239 frames run freely and the 240th pauses the battle again: four seconds at 60 frames a
    // second.
    step(239);
    EXPECT_FALSE(battle.m_bPause);
    step();
    EXPECT_TRUE(battle.m_bPause);
    EXPECT_EQ(overlay()->m_nStep, 59);
}

TEST_F(Playthrough, ABattleWonWithinTheFreeFightGoesStraightToItsVictory) {
    startNewGame();
    ASSERT_TRUE(playUntilStep(58));
    ASSERT_TRUE(playChapter());
    // Reports the victory directly instead of fighting for it. Five seconds later the pause due
    // after four has passed, and it must not have put step 59 over the victory.
    find<BattleScene>()->checkTuto(TutoStep::BattleWon);
    stepSeconds(5);
    EXPECT_EQ(waitingStep(), TutoStep::BattleWon);
    EXPECT_TRUE(playTutorial());
}

TEST_F(Playthrough, TheBattleResumesWhenTheLastEnemyFallsUnderTheHand) {
    startNewGame();
    ASSERT_TRUE(playUntilStep(60));
    const BattleScene& battle = *find<BattleScene>();
    // Hidden enemies count as fallen. Slots without an enemy are null.
    for (Sprite* enemy : battle.m_pBattleMonster->m_aMonster[Side::Enemy]) {
        if (enemy)
            enemy->setVisible(false);
    }
    step();
    // No target is left for the hand, so within one frame the step must let go of both the battle
    // and the player; otherwise the pause would never end.
    EXPECT_FALSE(battle.m_bPause || g_GData->m_bTutoOn);
    EXPECT_EQ(findPicture("farmui/guide"), nullptr);
}

TEST_F(Playthrough, ALostBattleIsNotTaughtAgainWhicheverWayItIsLeft) {
    // No team at all, and one that is too weak for its mode.
    for (const auto& [mode, team] : {std::pair{MapMode::Normal, std::vector<int>{}}, {MapMode::Master, {0}}}) {
        for (const int exit : {EndButton::Leave, EndButton::Retry}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", exit " << exit);
            startNewGame();
            // The mode must also be open, not just chosen, for the battle to be fought in it.
            prepare(SaveKey::Mode, mode);
            prepare(SaveKey::ModeOpen, mode);
            startAt(47, team);
            ASSERT_TRUE(playUntilDefeat());
            // The captions of the end buttons follow one another in the order of EndButton, so the
            // offset picks the right one.
            tap(findLabel(g_TD->text(Text::FirstEndButton + exit)));
            stepSeconds(2);
            // The second visit to the map or the battle must come without the overlay.
            ASSERT_EQ(overlay(), nullptr);

            if (exit == EndButton::Retry) {
                ASSERT_TRUE(playUntilDefeat());
                tap(findLabel(g_TD->text(Text::Ranch)));
            } else {
                // Leaving leads to the map, zoomed in: the first back zooms out and the second
                // goes to the ranch.
                back();
                stepSeconds(1);
                back();
            }
            ASSERT_TRUE(playUntilStep(TutoStep::Farewell));
            ASSERT_TRUE(playTutorial());
        }
    }
}

TEST_F(Playthrough, ABattleLostBeforeTheGiftsForfeitsNone) {
    startAt(19);
    // Frees the scene by hand, as if the player had gone to battle while the tutorial rested. The
    // defeat must not move the saved step past the gifts that are still due.
    g_GData->m_bTutoOn = false;
    enter<BattleScene>();
    ASSERT_TRUE(playUntilDefeat());
    tap(findLabel(g_TD->text(Text::Ranch)));
    EXPECT_TRUE(playUntilStep(19));
}

TEST_F(Playthrough, ABattleOfSeveralWavesGoesOnAfterTheVictoryText) {
    prepare(SaveKey::Mode, MapMode::Hard);
    prepare(SaveKey::ModeOpen, MapMode::Hard);
    // One strong creature can win the first wave, but the battle has more. The victory text then
    // comes up in mid-battle, and the fight has to go on to its result.
    startAt(47, {creatureId(kKindCount - 1, 0, 0)});
    ASSERT_TRUE(playUntilStep(TutoStep::BattleWon));
    ASSERT_FALSE(find<BattleScene>()->m_pBattleData->isLastWave());
    EXPECT_TRUE(playTutorial());
    EXPECT_TRUE(met(TutoStep::BattleResult));
}

// The later tutorials.

TEST_F(Playthrough, TheGymAndThenTheRubyExchangeAreTaughtOnceAndForFree) {
    // Level 25 is past what both later tutorials ask for, 10 for the gym and 20 for the rubies, so
    // each is due as soon as the one before it is done.
    prepare(SaveKey::Level, 25);
    prepare(SaveKey::Ruby, 7);
    prepare(SaveKey::Cash, 50);
    startAt(63);
    ASSERT_TRUE(playChapter());
    EXPECT_EQ(m_stepsMet, Steps{63});

    // Starting again also clears the record of steps, so it holds this chapter alone.
    startAt(kTutorialFinished);
    ASSERT_TRUE(playChapter());
    EXPECT_EQ(m_stepsMet, stepsFrom(70, 75));
    // The lesson raises one type by a level, and the 50 cash stay untouched.
    EXPECT_EQ(g_GData->m_aTypeLv, (std::array{1, 0, 0, 0}));
    EXPECT_EQ(g_GData->m_nCash, 50);

    // The rubies that the doctor lends don't outlive a game closed before the exchange.
    kill();
    restart();
    // Step 79 lies within the exchange. Starting over from there must repeat the chapter from 76
    // and end with the seven rubies the player had, neither adding the lent ones nor taking any
    // away.
    ASSERT_TRUE(playUntilStep(79));
    startAt(kTutorialFinished);
    const int eggs = g_GData->m_nEggCount;
    ASSERT_TRUE(playChapter());
    EXPECT_EQ(m_stepsMet, stepsFrom(76, 81));
    EXPECT_EQ(g_GData->m_nRuby, 7);
    EXPECT_GE(g_GData->m_nEggCount, eggs + 10);
    EXPECT_FALSE(ranch().m_bLayerOpen);

    kill();
    restart();
    EXPECT_EQ(overlay(), nullptr);
}

TEST_F(Playthrough, ReachingItsLevelStartsALaterTutorial) {
    for (const auto& [level, first] : {std::pair{10, TutoStep::Gym}, std::pair{20, TutoStep::Ruby}}) {
        quit();
        prepare(SaveKey::Level, level - 1);
        // One point short of the level, so a single hatch is enough to reach it.
        prepare(SaveKey::Experience, LvDBClass::getMaxExp(level - 1) - 1);
        startAt(kTutorialFinished);
        EXPECT_EQ(overlay(), nullptr);

        tap(ranch().m_pUi->m_pHatchBtn);
        ASSERT_TRUE(playUntilStep(first));
        ASSERT_TRUE(playChapter());
    }
}

TEST_F(Playthrough, TheFirstTranscendentCreatureIsRemarkedOnOnce) {
    startAt(kTutorialFinished);
    // Kinds in the book are numbered below kBookKindCount, so this is the first one beyond it.
    ranch().m_pMonster->makeMonster(kBookKindCount, 0, 0);
    ASSERT_TRUE(playChapter());
    EXPECT_EQ(m_stepsMet, Steps{82});

    kill();
    restart();
    ranch().m_pMonster->makeMonster(kBookKindCount, 0, 0);
    // The remark would begin within makeMonster() itself, so no frame has to pass before this
    // check.
    EXPECT_FALSE(g_GData->m_bTutoOn);
}

TEST_F(Playthrough, ChangingTheLanguageDuringAStepLeavesTheNewRanchUsable) {
    startAt(kTutorialFinished);
    tap(ranch().m_pUi->m_pOptBtn);
    stepSeconds(0.5);
    tap(ranch().m_pOpt->m_aSubBtn[0]);
    tap(ranch().m_pOpt->m_aLangBtn[Language::Korean]);
    // Starts the remark while the options are open and another language is chosen.
    ranch().m_pMonster->makeMonster(kBookKindCount, 0, 0);
    ASSERT_TRUE(g_GData->m_bTutoOn);
    // Closing the options replaces the ranch. The step that was running goes with the old one, and
    // its hold on the player must not stay behind.
    tap(ranch().m_pOpt->m_pCloseBtn);
    stepSeconds(2);
    ASSERT_EQ(g_TD->m_nLanguage, Language::Korean);

    tap(ranch().m_pUi->m_pHatchBtn);
    // The sound proves that the new ranch hears the tap.
    EXPECT_EQ(timesPlayed(sfx::kEggButton), 1);
}

} // namespace
