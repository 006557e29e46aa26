/*
 * Checks the battle rules through BattleDataClass directly, without opening a scene or stepping
 * frames. Each test prepares g_GData and the team, calls setUpRound to build both sides from them,
 * then changes single combatants and calls one rule. Outcomes are read from the data the rules
 * leave behind, such as hit points, loot, the last drop and the chosen target. Random rules are
 * repeated thousands of times and compared with a tolerance.
 */
#include "BattleTest.h"

#include <set>

namespace {

using namespace CreatureType;

/// The rules alone, with no scene.
class RulesTest : public BattleTest {
protected:
    // Init takes in the chosen round, the team, the gym levels and the drinks, so these must be
    // set first. Calling it again within a test starts over with fresh combatants and loot.
    void setUpRound(int mode = MapMode::Normal, int area = 0, int round = 1) {
        chooseRound(mode, area, round);
        m_rules.init();
    }

    _BattleMonster& member(int slot = 0) { return *m_rules.combatant(Side::Team, slot); }
    _BattleMonster& enemy(int slot = 0) { return *m_rules.combatant(Side::Enemy, slot); }

    BattleDataClass m_rules;
};

TEST_F(RulesTest, ASlotWithAnImpossibleIdIsEmpty) {
    // 287 is the highest id accepted. It stays in slot 1 although slot 0 before it is empty, so
    // members aren't moved up.
    setTeam({-1, 287, 288, 2'000'000'000});
    setUpRound();
    EXPECT_EQ(m_rules.m_nUserCount, 1);
    EXPECT_EQ(member(1).m_pMonster->m_nID, 287);
    EXPECT_FLOAT_EQ(member(1).m_fGageMax, 0.54f);
}

TEST_F(RulesTest, GymAndDrinksBothBuildOnTheCreaturesOwnValues) {
    setTeam({creatureId(2, Agility, 1), creatureId(2, Health, 1)}); // 100 attack, 300 hit points
    // Only the creature of the trained type gains from the gym: 100 + 3 + 20 attack against 100 +
    // 20 for the other, and 9 more hit points, which is 3% of 300.
    g_GData->m_aTypeLv[Agility] = 3;
    g_GData->buyShopBuff(Drink::Power);
    setUpRound();
    EXPECT_EQ(member(0).m_pMonster->m_nAtk, 123);
    EXPECT_EQ(member(0).m_nMaxHp, 309);
    EXPECT_EQ(member(0).m_pMonster->m_nChance, 144 + 15);
    EXPECT_EQ(member(1).m_pMonster->m_nAtk, 120);
    EXPECT_EQ(member(1).m_nMaxHp, 300);
}

TEST_F(RulesTest, ADrinkCountsForTenMinutesEvenAcrossTheClocksWrap) {
    // Puts the clock 100 seconds before the point where it starts again from 0, so the wrap falls
    // inside the drink's ten minutes.
    host().shiftClock(GameClock::kPeriod - 100 - GameClock::now());
    g_GData->buyShopBuff(Drink::Health);
    int age = 0;
    // The drink still counts at 599 seconds and has ended at 600. With the clock one second before
    // the purchase it doesn't count either.
    for (const auto& [later, runs] : {std::pair{599, true}, {600, false}, {-1, false}}) {
        // The offsets are measured from the purchase but the clock is shifted relative to now, so
        // only the difference is applied: +599, then +1, then -601.
        host().shiftClock(later - std::exchange(age, later));
        setUpRound();
        EXPECT_EQ(m_rules.m_aBuff[BattleBuff::Health], runs) << later;
        EXPECT_EQ(member().m_nPlusHp > 0, runs) << later;
    }
}

TEST_F(RulesTest, BonusRatesFollowRoundModeLevelAndDrink) {
    g_GData->m_nLv = 3; // 30 % more gold
    g_GData->buyShopBuff(Drink::Experience);
    // The drink gives 0.2 experience and the level 0.3 gold in every row. Round 2 adds experience,
    // 0.3 in mode 0 and 0.8 in mode 1. Modes 1 and 2 add 2 and 5 gold, and round 3 of mode 1 adds
    // 3 more, giving 5.3. Round 4 brings the gems.
    const struct {
        int mode, area, round;
        float exp, gold;
        int gems;
    } cases[] = {{0, 0, 0, 0.2f, 0.3f, 0}, {0, 0, 2, 0.5f, 0.3f, 0}, {1, 2, 2, 1.0f, 2.3f, 0}, {1, 2, 3, 0.2f, 5.3f, 0},
                 {0, 7, 4, 0.2f, 0.3f, 4}, {1, 3, 4, 0.2f, 2.3f, 8}, {2, 5, 4, 0.2f, 5.3f, 18}};
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::format("%d %d %d", c.mode, c.area, c.round));
        setUpRound(c.mode, c.area, c.round);
        EXPECT_FLOAT_EQ(m_rules.m_pGetItem->m_fPlusExp, c.exp);
        EXPECT_FLOAT_EQ(m_rules.m_pGetItem->m_fPlusGold, c.gold);
        EXPECT_EQ(m_rules.m_pGetItem->m_aPlusItem[ItemKind::Gems], c.gems);
    }
}

TEST_F(RulesTest, MasterModesFourthWaveIsABossOfTheAreasType) {
    // Both rounds end in a boss of the area's type, and only its kind differs. The first wave has
    // no boss in either.
    for (const auto& [round, boss] : {std::pair{1, BossKind::Round}, {4, BossKind::Area}}) {
        setUpRound(MapMode::Master, 5, round);
        EXPECT_EQ(m_rules.m_aEnemy[kBossWave][0]->m_nBoss, boss);
        EXPECT_EQ(m_rules.m_aEnemy[kBossWave][0]->m_pMonster->m_nType, Defense);
        EXPECT_EQ(enemy().m_nBoss, BossKind::None);
    }
}

TEST_F(RulesTest, SkillsGuardAndTypeShapeTheDamageInThatOrder) {
    // The attacker's skill comes first, then the guard, then the type, with fractions cut on the
    // way. Agility on Defense is 15 halved to 7, then 7 * 1.5 = 10; type before guard would give
    // 11. Attack on Defense goes 22, 11, 5. The Health skill halves the blow to 7 and heals half
    // of that, 3.
    const struct {
        int attacker, defender;
        bool skills;
        int damage, healed;
    } cases[] = {{Attack, Agility, false, 15, 0}, {Attack, Attack, true, 22, 0},  {Attack, Health, true, 33, 0},
                 {Attack, Defense, true, 5, 0},   {Defense, Attack, true, 22, 0}, {Agility, Defense, true, 10, 0},
                 {Health, Attack, true, 7, 3},    {Health, Agility, false, 22, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::format("%d on %d", c.attacker, c.defender));
        setUpRound();
        // With 1 hit point left, the healing has room to show instead of being lost at the
        // maximum.
        member().m_nHp = 1;
        member().m_pMonster->m_nAtk = 15;
        member().m_pMonster->m_nType = c.attacker;
        enemy().m_pMonster->m_nType = c.defender;
        // Chance is in thousandths, so 1000 makes a skill certain and 0 rules it out. The defender
        // needs it too, for the guard.
        member().m_pMonster->m_nChance = enemy().m_pMonster->m_nChance = c.skills ? 1000 : 0;
        m_rules.set_HitData(Side::Team, 0, 0);
        EXPECT_EQ(enemy().m_nMaxHp - enemy().m_nHp, c.damage);
        EXPECT_EQ(member().m_nHp, 1 + c.healed);
        EXPECT_EQ(m_rules.m_pHitData->m_bSpeedUp, c.attacker == Agility);
    }
}

TEST_F(RulesTest, AKillPaysByRank) {
    const struct {
        int rankIndex, gold, exp;
    } cases[] = {{0, 30, 13}, {1, 31, 14}, {47, 881, 612}, {71, 1929, 1344}, {93, 3255, 2268}};
    for (const auto& c : cases) {
        // What a kill drops is random, and one that drops gems would spoil the gold amount. The
        // round is set up again until gold falls, which also clears the loot of the tries before.
        do {
            setUpRound();
            // The rank index counts grades within kinds, so the quotient is the kind and the
            // remainder the grade.
            enemy().m_pMonster->m_nKind = c.rankIndex / kGradeCount;
            enemy().m_pMonster->m_nGrade = c.rankIndex % kGradeCount;
            ASSERT_TRUE(m_rules.set_Hp(Side::Enemy, 0, -9999));
        } while (m_rules.m_pDropItem->m_nType == ItemKind::Gems);
        EXPECT_EQ(m_rules.m_pGetItem->m_aItem[ItemKind::Gold], c.gold);
        EXPECT_EQ(m_rules.m_pGetItem->m_nExp, c.exp);
    }
}

TEST_F(RulesTest, TheLastMasterAreaDropsFourToEightGemsAboutOneTimeInFour) {
    setUpRound(MapMode::Master, kLastArea);
    std::multiset<int> drops;
    // The same enemy is struck down over and over, and each blow rolls a new drop, so no new round
    // is needed.
    for (int kill = 0; kill < 10'000; ++kill) {
        m_rules.set_Hp(Side::Enemy, 0, -9999);
        if (m_rules.m_pDropItem->m_nType == ItemKind::Gems)
            drops.insert(m_rules.m_pDropItem->m_nCount);
    }
    // 24% of 10,000 kills is 2400. The standard deviation is about 43, so a margin of 150 rarely
    // fails by chance.
    ASSERT_NEAR(drops.size(), 2400, 150);
    // A multiset is sorted, so its two ends are the smallest and the largest drop.
    EXPECT_EQ(*drops.begin(), 4);
    EXPECT_EQ(*drops.rbegin(), 8);
}

TEST_F(RulesTest, TheTeamAimsAtThePickThenByTypeThenAtTheLowestRank) {
    setUpRound();
    // After the pick, slot 1, come the Health enemies: grade 1 before grade 2, and the lower slot
    // first when equal, so 3, 4, 2. Slot 0 is last despite its grade of 0, because type goes
    // before rank.
    const std::array<std::pair<int, int>, kSlotCount> typeAndGrade{
        {{Defense, 0}, {Agility, 0}, {Health, 2}, {Health, 1}, {Health, 1}}};
    for (int slot = 0; slot < kSlotCount; ++slot)
        std::tie(enemy(slot).m_pMonster->m_nType, enemy(slot).m_pMonster->m_nGrade) = typeAndGrade[slot];
    m_rules.m_pStage->m_nTarget = 1;
    for (const int expected : {1, 3, 4, 2, 0}) {
        ASSERT_EQ(m_rules.getAtkTarget(Side::Team, 0), expected);
        // Removing each target in turn brings out the next choice, until nobody is left to aim at.
        m_rules.set_Die(Side::Enemy, expected);
    }
    EXPECT_EQ(m_rules.getAtkTarget(Side::Team, 0), kNoSlot);
    EXPECT_TRUE(m_rules.isWaveCleared());
}

TEST_F(RulesTest, EnemiesAimEvenlyAtTheLiving) {
    // Four members leave slot 4 empty and slot 1 is killed below, so 3000 attacks are shared by
    // three, about 1000 each. Neither the dead nor the empty slot may ever be drawn.
    setTeam({kWeakling, kWeakling, kWeakling, kWeakling});
    setUpRound();
    m_rules.set_Die(Side::Team, 1);
    std::multiset<int> targets;
    for (int attack = 0; attack < 3000; ++attack)
        targets.insert(m_rules.getAtkTarget(Side::Enemy, 0));
    for (const int slot : {0, 2, 3})
        EXPECT_NEAR(targets.count(slot), 1000, 100);
    EXPECT_EQ(targets.count(1) + targets.count(4), 0u);
}

} // namespace
