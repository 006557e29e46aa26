// Random play from every kind of save. Each game is decided by its seed, which is printed as it starts.
//
//     PEBBLEKIN_STRESS_GAMES=100   plays that many games from each kind of save
//     PEBBLEKIN_STRESS_SEED=17     starts with that seed

#include "battle/BattleFailedLayer.h"
#include "battle/BattlePauseLayer.h"
#include "battle/BattleScene.h"
#include "core/Core.h"
#include "core/TeamSave.h"
#include "menus/Menus.h"
#include "ranch/FarmScene.h"
#include "ranch/RanchSave.h"
#include "stress/RandomPlayer.h"
#include "stress/Saves.h"
#include "stress/Stage.h"
#include "support/TutorialTest.h"

#include <cstdlib>
#include <iostream>

using namespace engine;

namespace {

constexpr int kSittingsPerGame = 4;
constexpr int kLongestSitting = 12'000; ///< In frames.
/// Enough for the whole tutorial.
constexpr int kWayHomeSeconds = 900;

// std::stoi throws on text that doesn't begin with a number, an empty value included, so a
// mistyped setting stops the run instead of falling back.
int setting(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text ? std::stoi(text) : fallback;
}

// The creatures by id, in a form that can be compared before and after a restart. The meadow keeps
// its order, so a restart that shuffles it counts as a difference; an empty team slot is nullopt.
struct Herd {
    std::vector<int> meadow;
    std::array<std::optional<int>, kSlotCount> team;

    int size() const {
        // Takes the empty slots off again: 5 on the meadow and 2 filled slots make 7, however many
        // slots there are.
        return static_cast<int>(meadow.size() + team.size() - std::ranges::count(team, std::optional<int>()));
    }
};

/// From the ranch while there is one, and otherwise from the save.
Herd currentHerd() {
    Herd herd;
    const auto* ranch = sceneLayer<FarmScene>();
    if (!ranch) {
        herd.meadow = loadRanchIds();
        for (int slot = 0; slot < kSlotCount; ++slot)
            herd.team[slot] = loadTeamSlot(slot);
        return herd;
    }
    for (const _MonsterData* node : onMeadow(*ranch->m_pMonster))
        herd.meadow.push_back(node->m_pDB->m_nID);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (const _MonsterData* node = ranch->m_pMonster->m_aBT[slot])
            herd.team[slot] = node->m_pDB->m_nID;
    }
    return herd;
}

/// The creatures that hatches and merges don't account for. Nothing while that number may change:
/// the tutorial gives a creature, and a counter stops at its cap.
std::optional<int> unexplainedCreatures() {
    // A hatch adds one creature and a merge turns two into one. With 12 creatures after 30 hatches
    // and 20 merges the result is 12 - 30 + 20 = 2; one more merge gives 11 - 30 + 21 = 2 again.
    // So any change from one move to the next is a creature lost or doubled.
    const int hatched = g_GData->m_aQuestCount[QuestKind::Hatch];
    const int merged = g_GData->m_aQuestCount[QuestKind::Merge];
    if (g_GData->m_nTutoStep < kTutorialFinished || std::max(hatched, merged) == kMoneyCap)
        return std::nullopt;
    return currentHerd().size() - hatched + merged;
}

// Eggs that have left the egg count but aren't creatures yet; restartInOrder() adds them back.
// Away from the ranch there are none.
int hatchingEggs() {
    const auto* ranch = sceneLayer<FarmScene>();
    return ranch ? ranch->m_pMonster->getHatchEggCount() : 0;
}

class RandomPlayTest : public TutorialTest {
protected:
    // Plays seeds in a row: a first seed of 17 with 4 games means 17 to 20. It stops at the first
    // failure, so the last seed printed is the one to play again.
    void playGames(Start start, int usualCount) {
        const int first = setting("PEBBLEKIN_STRESS_SEED", 1);
        const int count = setting("PEBBLEKIN_STRESS_GAMES", usualCount);
        for (int seed = first; seed < first + count && !HasFailure(); ++seed) {
            // Not a trace, which a crash would take with it.
            std::cout << "Seed " << seed << std::endl;
            playGame(start, seed);
        }
        std::cout << m_frames << " frames of random play" << std::endl;
    }

private:
    void playGame(Start start, int seed) {
        // The previous game must be gone before its store is replaced below.
        quit();
        // One sequence of dice decides the save, the options, the play and the restarts. Adding,
        // removing or reordering a draw anywhere gives every seed a different game.
        Dice dice(seed);
        m_store.reopen(makeSave(start, dice));
        m_options = {.seed = dice.bits(), .deviceLanguage = dice.between(0, kLanguageCount - 1)};
        launchGame();
        for (int sitting = 1; sitting <= kSittingsPerGame && !HasFailure(); ++sitting) {
            // Only long runs draw, and seldom: loading the pictures takes as long as ten games.
            playSitting(dice, sitting == 1 && seed % 20 == 0);
            // The way home finishes the tutorial, which a new game should mostly meet at random.
            const bool goesHome = sitting == kSittingsPerGame || dice.oneIn(start == Start::New ? 8 : 2);
            if (goesHome && !host().runtime().hasEnded()) {
                ASSERT_TRUE(findWayHome());
            }
            EXPECT_EQ(missingAssets(), std::vector<std::string>{});
            // A game that ended by itself is always restarted and compared. Otherwise half the
            // sittings end in an orderly restart, a quarter in a kill and a quarter play straight
            // on.
            if (host().runtime().hasEnded() || dice.oneIn(2)) {
                restartInOrder();
            } else if (dice.oneIn(2)) {
                // Nothing is compared after a kill, since it may cost what wasn't saved yet. The
                // game only has to start and pass the checks of the next sitting.
                kill();
                launchGame();
            }
        }
    }

    void playSitting(Dice& dice, bool draws) {
        RandomPlayer player(host(), dice);
        const int length = dice.between(1, kLongestSitting);
        // Empty at the start of each sitting, so the first move has nothing to be compared with
        // and a restart or kill in between isn't taken for a loss.
        std::optional<int> unexplained;
        while (player.frames() < length && !host().runtime().hasEnded() && !HasFailure()) {
            player.move();
            if (draws)
                host().runtime().prepareFrame();
            checkBalances();
            checkRanch();
            // Stores the new number and returns the one from before the move. If either is
            // missing, as during the tutorial, the comparison is skipped.
            const std::optional<int> before = std::exchange(unexplained, unexplainedCreatures());
            if (before && unexplained) {
                EXPECT_EQ(*unexplained, *before) << "A creature was lost or doubled";
            }
        }
        // findWayHome() taps with fingers of its own, and one left down here could shut them out.
        player.liftFingers();
        m_frames += player.frames();
    }

    // Zero and the cap itself are allowed. A failed ASSERT returns from here only; the caller's
    // loop then stops through HasFailure().
    static void checkBalances() {
        const SavedState& s = *g_GData;
        for (const int amount : {s.m_nGold, s.m_nCash, s.m_nRuby, s.m_nEggCount, s.m_nExp})
            ASSERT_TRUE(amount >= 0 && amount <= kMoneyCap)
                << "gold " << s.m_nGold << ", gems " << s.m_nCash << ", rubies " << s.m_nRuby << ", eggs "
                << s.m_nEggCount << ", experience " << s.m_nExp;
        ASSERT_LE(s.m_nEggGrade, kTopEggGrade);
    }

    void checkRanch() const {
        const auto* ranch = sceneLayer<FarmScene>();
        if (!ranch)
            return;
        // The list of creatures and the separate count must agree after every move.
        ASSERT_EQ(std::ssize(onMeadow(*ranch->m_pMonster)), ranch->m_pMonster->getMonsterCount());
        std::vector<std::string> openMenus;
        for (const auto& child : ranch->children()) {
            const auto* menu = dynamic_cast<const MenuFrame*>(child.get());
            // A menu counts as open when it takes touches or is visible. The popup counts only
            // when it takes touches, as it may be seen without being an open menu.
            if (menu && (menu->m_bTouch || (menu != ranch->m_pPopup && menu->isVisible())))
                openMenus.push_back(typeid(*menu).name());
        }
        // At most one menu while m_bLayerOpen is set, and none without it. The flag with no menu
        // is allowed.
        ASSERT_LE(std::ssize(openMenus), ranch->m_bLayerOpen ? 1 : 0)
            << testing::PrintToString(openMenus) << " at tutorial step " << tutorialStep();
    }

    /// Whatever was going on, all that the player had is there again.
    void restartInOrder() {
        // A copy, because launching the game again fills g_GData anew.
        const SavedState had = *g_GData;
        const Herd herd = currentHerd();
        // Eggs that were hatching come back as eggs: 8 in store and 2 hatching must be 10 after
        // the restart, or the cap if that is less.
        const int eggs = saturatingAdd(had.m_nEggCount, hatchingEggs());
        // Read before the restart. While a tutorial runs and the ruby part isn't done, the rubies
        // may differ afterwards, so they are left out of the comparison.
        const bool rubiesOnLoan = g_GData->m_bTutoOn && !had.m_bTutoRuby;
        launchGame();

        const SavedState& has = *g_GData;
        EXPECT_EQ(currentHerd().meadow, herd.meadow);
        EXPECT_EQ(currentHerd().team, herd.team);
        EXPECT_EQ(has.m_nEggCount, eggs);
        EXPECT_EQ(has.m_nGold, had.m_nGold);
        EXPECT_EQ(has.m_nCash, had.m_nCash);
        EXPECT_EQ(has.m_nLv, had.m_nLv);
        EXPECT_EQ(has.m_nExp, had.m_nExp);
        EXPECT_EQ(has.m_nEggGrade, had.m_nEggGrade);
        EXPECT_EQ(has.m_aBuffOn, had.m_aBuffOn);
        EXPECT_EQ(has.m_aQuestLv, had.m_aQuestLv);
        EXPECT_EQ(has.m_aQuestCount, had.m_aQuestCount);
        EXPECT_EQ(has.m_aBook, had.m_aBook);
        EXPECT_EQ(has.m_aStar, had.m_aStar);
        EXPECT_EQ(has.m_aStarReward, had.m_aStarReward);
        EXPECT_EQ(has.m_aAreaOpen, had.m_aAreaOpen);
        EXPECT_EQ(has.m_aLastRound, had.m_aLastRound);
        EXPECT_EQ(has.m_nTutoStep, had.m_nTutoStep);
        EXPECT_TRUE(rubiesOnLoan || has.m_nRuby == had.m_nRuby);
        // A saved level above the top comes back as the top one; the others must be unchanged.
        for (int type = 0; type < kTypeCount; ++type)
            EXPECT_EQ(has.m_aTypeLv[type], std::min(had.m_aTypeLv[type], kTopGymLevel));
    }

    /// By a player's input alone, to a ranch on which a tap opens the options.
    testing::AssertionResult findWayHome() {
        // One input per round, then ten frames, so each round looks afresh at where the game is.
        // The limit is in the host's seconds, not real time, and `continue` still steps.
        for (const auto start = host().unixSeconds(); host().unixSeconds() - start < kWayHomeSeconds; step(10)) {
            if (director().isFading())
                continue;
            // A waiting tutorial step comes first, whatever the scene, and is answered with the
            // move it asks for.
            if (waitingStep())
                makeMove();
            else if (auto* battle = sceneLayer<BattleScene>())
                leaveBattle(*battle);
            else if (g_GData->m_nSceneType == SceneType::WorldMap)
                back();
            else if (auto* ranch = sceneLayer<FarmScene>(); !ranch)
                tap(director().visibleRect().centre());
            else if (clearRanch(*ranch))
                return testing::AssertionSuccess();
            // The last finger to lift may have confirmed the exit.
            if (host().runtime().hasEnded())
                return testing::AssertionSuccess();
        }
        return testing::AssertionFailure()
               << "Stuck in scene " << static_cast<int>(g_GData->m_nSceneType) << ", tutorial step " << tutorialStep()
               << ", showing " << testing::PrintToString(texts());
    }

    // One input for whatever is in front, with the pause menu first. With none of these open it
    // presses the back key, and the next round of findWayHome() deals with what that brings up.
    void leaveBattle(const BattleScene& battle) {
        if (battle.m_pPauseLayer->m_bTouch)
            tap(battle.m_pPauseLayer->m_pLeaveBtn);
        else if (battle.m_bStory)
            tap(director().visibleRect().centre());
        else if (const auto* levelUp = find<LvUpLayer>(); levelUp && levelUp->m_bTouch)
            tap(levelUp);
        else if (const auto* failed = battle.m_pFailedLayer; failed->m_bTouch)
            tap(failed->m_pFarmBtn);
        else
            back();
    }

    /// Closes what is open; true once the ranch has answered a tap.
    bool clearRanch(const FarmScene& ranch) {
        // Asked before m_bLayerOpen, since this popup is answered by its button and not by the
        // back key.
        if (ranch.m_pPopup->m_bTouch && ranch.m_pPopup->m_nPopupType == PopupType::Update) {
            tap(ranch.m_pPopup->m_pUpdateBtn);
        } else if (ranch.m_bLayerOpen) {
            back();
        } else if (ranch.m_pUi->m_bAutoCOn) {
            tap(ranch.m_pUi->m_pAutoCBtn);
        } else if (!ranch.isLeaving() && !g_GData->m_bTutoOn) {
            // The tap runs the game, which may drop this scene. Holding a reference keeps `ranch`
            // valid for the question after it.
            const Ref<const Node> keep = ranch.shared_from_this();
            tap(ranch.m_pUi->m_pOptBtn);
            // A tap that was swallowed, or that came as the scene changed, doesn't count as an
            // answer; the caller tries again.
            return ranch.isOnStage() && ranch.m_pOpt->isVisible();
        }
        return false;
    }

    // -1 when no tutorial is on screen. Used only in messages.
    int tutorialStep() const { return overlay() ? overlay()->m_nStep : -1; }

    std::int64_t m_frames = 0;
};

TEST_F(RandomPlayTest, FromANewGame) {
    playGames(Start::New, 4);
}

TEST_F(RandomPlayTest, FromTheMiddleOfTheGame) {
    playGames(Start::Middle, 4);
}

TEST_F(RandomPlayTest, FromTheEndOfTheGame) {
    playGames(Start::Late, 4);
}

TEST_F(RandomPlayTest, FromADamagedSave) {
    playGames(Start::Damaged, 8);
}

} // namespace
