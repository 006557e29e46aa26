/*
 * Sets up a finished tutorial and a team of one, and offers steps that the battle tests share. A
 * test calls startBattle() first, because the other battle helpers and the accessors go through
 * m_battle. The waiting helpers run the game frame by frame until a condition holds or a limit is
 * reached, so a stuck battle fails a test instead of hanging it.
 */
#pragma once

#include "battle/BattleDataClass.h"
#include "battle/BattleFailedLayer.h"
#include "battle/BattleMonsterClass.h"
#include "battle/BattleResultLayer.h"
#include "battle/BattleScene.h"
#include "battle/BattleUiClass.h"
#include "core/Core.h"
#include "core/TeamSave.h"
#include "support/GameTest.h"

#include <vector>

/// A player who is past the tutorial, and the ways into and through a battle.
class BattleTest : public GameTest {
protected:
    static constexpr int kWeakling = creatureId(0, CreatureType::Attack, 0);
    static constexpr int kChampion = creatureId(23, CreatureType::Attack, 2);

    void SetUp() override {
        // Put in place before boot(), so that the game starts with it.
        prepare(SaveKey::TutoStep, kTutorialFinished);
        boot();
        setTeam({kChampion});
    }

    /// From slot 0 on.
    void setTeam(const std::vector<int>& ids) {
        // Slots past the end of the list are emptied: one id fills slot 0 and clears the rest.
        for (int slot = 0; slot < kSlotCount; ++slot)
            saveTeamSlot(slot, slot < std::ssize(ids) ? std::optional(ids[slot]) : std::nullopt);
        m_store.flush();
    }

    static void chooseRound(int mode, int area, int round) {
        g_GData->m_nMode = mode;
        g_GData->m_nArea = area;
        g_GData->m_nRound = round;
    }

    void startBattle(int mode = MapMode::Normal, int area = 0, int round = 0) {
        // The scene is entered after the choice, which it is to be built from.
        chooseRound(mode, area, round);
        m_battle = enter<BattleScene>();
    }

    [[nodiscard]] bool stepToState(BattleState state) {
        return stepUntil([&] { return m_battle->m_nBattleState == state; }, 300);
    }

    /// Fights on, and taps through the story, until an end screen opens.
    [[nodiscard]] bool fightToEnd() {
        return stepUntil(
            [this] {
                // Taps only while a story is showing, so that the fight itself is left alone.
                if (m_battle->m_bStory)
                    tap({10, 500});
                return m_battle->m_bResult;
            },
            1200);
    }

    /// The same until its buttons are in, tapping past the count-up and a level-up.
    [[nodiscard]] bool fightToButtons() {
        const auto buttonsAreIn = [this] {
            tap({10, 500});
            // Either screen will do: the result's buttons after a win, or the failed layer once it
            // takes touches.
            return result().m_bBtn || m_battle->m_pFailedLayer->m_bTouch;
        };
        return fightToEnd() && stepUntil(buttonsAreIn);
    }

    // Returns 0 if the condition already holds, and 6000 if it never comes true, which makes a
    // comparison with the expected count fail.
    int framesUntil(const std::function<bool()>& done) {
        int frames = 0;
        for (; !done() && frames < 6000; ++frames)
            step();
        return frames;
    }

    BattleDataClass& data() const { return *m_battle->m_pBattleData; }
    BattleMonsterClass& actors() const { return *m_battle->m_pBattleMonster; }
    BattleUiClass& hud() const { return *m_battle->m_pBattleUi; }
    BattleResultLayer& result() const { return *m_battle->m_pResultLayer; }

    // Belongs to the game, not the test; a new startBattle() replaces it.
    BattleScene* m_battle = nullptr;
};
