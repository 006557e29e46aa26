// The whole game on the headless host, played by touches alone.

#include "game/Player.h"

#include "core/TeamSave.h"
#include "menus/Menus.h"
#include "ranch/RanchSave.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr int kOneHour = 3600;

// Ranks count from 1, and each run of kGradeCount ranks shares the first number of the id: rank 1
// gives (0, type, 0) and rank kGradeCount + 1 gives (1, type, 0).
constexpr int ofRank(int rank, int type) {
    return creatureId((rank - 1) / kGradeCount, type, (rank - 1) % kGradeCount);
}

class CareerTest : public Player {
protected:
    void TearDown() override {
        if (isLaunched()) {
            EXPECT_THAT(missingAssets(), IsEmpty());
        }
    }

    /// Stores a player who is past the tutorial, with whatever `change` adds.
    void prepareVeteran(const std::function<void(GDataClass&)>& change) {
        boot();
        GDataClass& data = *g_GData;
        data.m_bIntroViewed = data.m_bTutoGym = data.m_bTutoRuby = true;
        data.m_nTutoStep = kTutorialFinished;
        data.m_nLv = 60;
        // `change` comes after the defaults, so it can override them, and before the save, so its
        // fields are stored. The test still has to launch the game to play from this save.
        change(data);
        data.saveAllData();
    }

    // The caller makes sure that there is enough gold, as buy doesn't notice a refusal.
    void upgradeEggs() {
        const EggLabLayer* lab = ranch().m_pEggLab;
        visit(&FarmUiClass::m_pEggLabHouse, lab, lab->m_pBackBtn, [&] { buy(lab->m_pUpBtn); });
    }

    /// Of the rows that show without scrolling.
    void claimQuests() {
        const QuestLayer* quests = ranch().m_pQuest;
        visit(&FarmUiClass::m_pQuestBtn, quests, quests->m_pCloseBtn, [&] {
            for (const int quest : {QuestKind::EarnGold, QuestKind::EarnGems, QuestKind::Hatch, QuestKind::Merge})
                buy(quests->list().m_pBtnBatch->at(quest));
        });
    }

    /// One visit to the game: hatch, merge, spend the gold and try the next round.
    void playOneSitting() {
        stayAway(kOneHour);
        // Hatching goes before merging, so that the newborn creatures can find partners in the
        // same sitting. The gold is looked at after both.
        hatchEggs();
        mergePairs();
        if (g_GData->m_nGold >= EggLabLayer::getUpPrice())
            upgradeEggs();
        // Sittings 4, 8, 12 and so on end with a battle, and the team is filled just before it. A
        // victory adds 1 to the count and a defeat 0.
        if (++m_sittings % kSittingsPerBattle == 0) {
            claimQuests();
            fillTeam();
            m_victories += fight(g_GData->m_aLastArea[MapMode::Normal], g_GData->m_aLastRound[MapMode::Normal]);
        }
    }

    static constexpr int kSittingsPerBattle = 4;
    int m_sittings = 0;
    int m_victories = 0;
};

TEST_F(CareerTest, ANewPlayerGrowsARanchWinsBattlesAndBuysFromEveryMenu) {
    startPlaying();
    const int tutorialsEggGrade = g_GData->m_nEggGrade;
    while (g_GData->m_nLv < FarmScene::kRubyLevel) {
        // Ends a career that has stopped growing, which would otherwise loop for ever.
        ASSERT_LT(m_sittings, 500) << "at level " << g_GData->m_nLv;
        playOneSitting();
    }
    EXPECT_GT(g_GData->m_nEggGrade, tutorialsEggGrade);
    EXPECT_GT(g_GData->m_aQuestLv[QuestKind::Merge], 0);
    EXPECT_GT(m_victories, kRoundCount);
    EXPECT_GT(g_GData->m_aLastArea[MapMode::Normal], 0);
    EXPECT_TRUE(g_GData->m_bTutoGym && g_GData->m_bTutoRuby);

    // A copy, because the purchases and the relaunch below change what g_GData holds.
    const SavedState before = *g_GData;
    const FarmScene& scene = ranch();
    visit(&FarmUiClass::m_pShopHouse, scene.m_pShop, scene.m_pShop->m_pBackBtn, [&] {
        buy(scene.m_pShop->m_aBuyBtn[Drink::Power]);
        buy(scene.m_pShop->m_aBuyBtn[Drink::VideoRank]);
    });
    visit(&FarmUiClass::m_pGymHouse, scene.m_pGym, scene.m_pGym->m_pBackBtn,
          [&] { buy(scene.m_pGym->m_aLvUpBtn[CreatureType::Agility]); });
    EXPECT_LT(g_GData->m_nCash, before.m_nCash);
    visit(&FarmUiClass::m_pRubyBtn, scene.m_pRuby, scene.m_pRuby->m_pBackBtn,
          [&] { buy(scene.m_pRuby->m_pChangeBtn); });
    const int line = bookLine(1, CreatureType::Attack);
    ASSERT_TRUE(g_GData->isBookRewardReady(line));
    visit(&FarmUiClass::m_pBookBtn, scene.m_pBook, scene.m_pBook->m_pCloseBtn, [&] {
        tap(scene.m_pBook->list().m_pBoxBatch->at(line));
        buy(scene.m_pBook->m_pRewardBtn);
        // With a line opened the close button gets two taps, this one and the one that visit makes
        // afterwards.
        tap(scene.m_pBook->m_pCloseBtn);
    });

    // None of it needs an orderly end.
    const std::vector<int> ranks = ranchRanks();
    kill();
    startPlaying();
    EXPECT_EQ(ranchRanks(), ranks);
    EXPECT_EQ(g_GData->m_nLv, before.m_nLv);
    EXPECT_EQ(g_GData->m_aStar, before.m_aStar);
    EXPECT_TRUE(g_GData->m_aBuffOn[Drink::Power] && g_GData->m_aBuffOn[Drink::VideoRank]);
    EXPECT_EQ(g_GData->m_aTypeLv[CreatureType::Agility], before.m_aTypeLv[CreatureType::Agility] + 1);
    EXPECT_LT(g_GData->m_nRuby, before.m_nRuby);
    EXPECT_GE(g_GData->m_nEggCount, before.m_nEggCount + 10);
    EXPECT_FALSE(g_GData->isBookRewardReady(line));
}

TEST_F(CareerTest, ATopTeamOpensHardAndMasterModeAndBeatsTheLastBoss) {
    prepareVeteran([](GDataClass& data) {
        data.m_bTutoTrans = true;
        data.m_aTypeLv.fill(100);
        for (int slot = 0; slot < kSlotCount; ++slot)
            saveTeamSlot(slot, ofRank(kRankCount, slot % kTypeCount));
    });
    for (int mode = 0; mode < kModeCount; ++mode) {
        startPlaying();
        // Clearing a mode must both open and select the next one by the following launch. fight
        // plays in the current mode, so no step here has to choose it.
        ASSERT_EQ(g_GData->m_nModeOpen, mode);
        ASSERT_EQ(g_GData->m_nMode, mode);
        for (int area = 0; area < kAreaCount; ++area) {
            for (int round = 0; round < kRoundCount; ++round)
                ASSERT_TRUE(fight(area, round)) << "mode " << mode << ", area " << area << ", round " << round;
        }
        kill();
        // This is read from the store after the kill, so the last victory must have been committed
        // by then.
        EXPECT_GT(flushed(saveKey(SaveKey::Stars, {mode, kLastArea, kLastRound})), 0);
    }
    startPlaying();
    // No mode follows Master, so clearing it leaves the number where it was.
    EXPECT_EQ(g_GData->m_nModeOpen, MapMode::Master);
    EXPECT_EQ(g_GData->m_aQuestCount[QuestKind::ClearArea], kModeCount * kAreaCount);
}

TEST_F(CareerTest, MergingClimbsFromTheFirstRankToTheTopAndNoFurther) {
    // With one of each rank and a second of the first, every merge makes the next pair.
    prepareVeteran([](GDataClass&) {
        // Two of rank 1 merge into a second of rank 2, and so on up: 73 creatures and 71 merges
        // leave two of rank 72.
        std::vector<int> ids{ofRank(1, CreatureType::Health)};
        for (int rank = 1; rank <= kRankCount; ++rank)
            ids.push_back(ofRank(rank, rank % kTypeCount));
        saveRanchIds(ids);
    });
    startPlaying();
    mergePairs();
    const MonsterClass& creatures = *ranch().m_pMonster;
    // mergePairs leaves creatures of the top rank alone, so the test drags the last two together
    // itself. Neither may vanish or climb.
    drag(creatures.m_pHead->m_pSprite->centre(), creatures.m_pTail->m_pSprite->centre());

    kill();
    startPlaying();
    EXPECT_THAT(ranchRanks(), ElementsAre(72, 72));
    EXPECT_EQ(g_GData->m_aQuestCount[QuestKind::HighestRank], 72);
    // Unlike the boss test, this one doesn't set the flag beforehand, so it has to come from
    // playing.
    EXPECT_TRUE(g_GData->m_bTutoTrans);
}

} // namespace
