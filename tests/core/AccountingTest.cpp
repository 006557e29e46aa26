/*
 * Exercises the operations that change a player's progress and checks both the values in memory
 * and what reaches the save. The tests act on the global data object through `data()`, then read
 * its fields or the entries of `m_store`. The first test compares the whole store with a flushed
 * snapshot, so a write to an unexpected key fails as well as a missing one. The others set the
 * fields they depend on and probe limits: the money cap, the top level, the frontier, the egg
 * count and the wrapping clock.
 */
#include "CoreTest.h"

#include <climits>
#include <functional>

using platform::StoreEntries;

namespace {

class Accounting : public CoreTest {
protected:
    // The place has to be set first, because `endBattleData` takes none and credits the win to
    // `m_nArea` and `m_nRound` in the current `m_nMode`. The gains are zero, which leaves stars
    // and the frontier to observe. The returned flag reports a level gained, not the win.
    static bool win(int area, int round, int lost = 0) {
        data().m_nArea = area;
        data().m_nRound = round;
        return data().endBattleData(0, 0, 0, lost, 0);
    }
};

TEST_F(Accounting, EachOperationWritesItsKeysAndFlushesAsPromised) {
    struct Case {
        const char* name;
        std::function<void(GDataClass&)> operation;
        // Lists the keys whose value ends up different from the snapshot. A key rewritten with its
        // old value does not show, so `resetDdongCount` has none here although it flushes once.
        StoreEntries changes;
        int flushes;
    };
    // The won battle brings 460 experience: level 1 takes 95 and level 2 takes 364, which leaves
    // level 3 with 1. `farmCheckLvUp` takes a single level per call instead, so 500 - 95 = 405
    // stays at level 2 although 364 would be enough for the next.
    const Case cases[]{
        // An egg stays in the save until its creature is saved too.
        {"hatchEgg", [](auto& d) { d.hatchEgg(); }, {}, 0},
        {"a finished hatch", [](auto& d) { d.hatchEgg(), d.finishHatch(); }, {{"292438", 4}}, 0},
        {"unfinished hatches", [](auto& d) { d.hatchEgg(), d.returnHatchingEggs(kFlush); }, {}, 1},
        {"plusEgg", [](auto& d) { d.plusEgg(); }, {{"292438", 6}}, 1},
        {"hatchExpUp", [](auto& d) { d.hatchExpUp(26); }, {{"956495", 26}}, 0},
        {"one level a check",
         [](auto& d) { d.composeExpUp(500), d.farmCheckLvUp(); },
         {{"434244", 2}, {"956495", 405}},
         0},
        {"getRuby", [](auto& d) { d.getRuby(7, kFlush); }, {{"619384", 7}}, 1},
        {"plusDdongCount", [](auto& d) { d.plusDdongCount(); }, {{"925245", 1}}, 0},
        {"resetDdongCount", [](auto& d) { d.plusDdongCount(), d.resetDdongCount(); }, {}, 1},
        {"upgrade for gold", [](auto& d) { d.upgradeEgg(1000); }, {{"923229", 0}, {"279443", 1}}, 0},
        {"upgrade for gems", [](auto& d) { d.upgradeEgg(-29); }, {{"293602", 0}, {"279443", 1}}, 0},
        {"short of gold", [](auto& d) { EXPECT_FALSE(d.upgradeEgg(1001)); }, {}, 0},
        {"short of gems", [](auto& d) { EXPECT_FALSE(d.upgradeEgg(-30) || d.upgradeEgg(INT_MIN)); }, {}, 0},
        {"bookCheck", [](auto& d) { d.bookCheck(127); }, {{"34733451021", 1}}, 0},
        {"bookGetCash",
         [](auto& d) { d.bookGetCash(6); },
         {{"3473345120", 2}, {"3473345121", 2}, {"3473345122", 2}},
         1},
        {"saveLastEggTime", [](auto& d) { d.saveLastEggTime(); }, {{"823278", 777}}, 0},
        {"saveLastEventTime", [](auto& d) { d.saveLastEventTime(); }, {{"729478", 777}}, 1},
        {"saveTypeLv", [](auto& d) { d.m_aTypeLv.fill(4), d.saveTypeLv(2); }, {{"54920452", 4}}, 1},
        {"getStarReward", [](auto& d) { d.m_nMode = 1, d.getStarReward(3, 2, kFlush); }, {{"8193245132", 1}}, 1},
        {"saveWmapOneStage", [](auto& d) { d.m_aAreaOpen = {}, d.saveWmapOneStage(2); }, {{"281302320", 0}}, 1},
        {"buyShopBuff", [](auto& d) { d.buyShopBuff(0); }, {{"92641420", 777}, {"61225430", 1}, {"284490", 1}}, 1},
        {"changeOpt", [](auto& d) { d.changeOpt(1); }, {}, 0},
        {"saveOpt", [](auto& d) { d.changeOpt(1), d.saveOpt(); }, {{"8944820", 0}}, 0},
        {"changeLanguage", [](auto& d) { d.m_nLanguage = 0, d.changeLanguage(); }, {{"5632672", 0}}, 1},
        {"viewIntro", [](auto& d) { d.viewIntro(); }, {{"2339394", 1}}, 1},
        {"quest sum", [](auto& d) { d.setQuestData(0, QuestProgress::Add, 5, kFlush); }, {{"72189180", 1005}}, 1},
        {"quest record",
         [](auto& d) { d.setQuestData(0, QuestProgress::KeepMaximum, 1001, kNoFlush); },
         {{"72189180", 1001}},
         0},
        {"no quest record", [](auto& d) { d.setQuestData(0, QuestProgress::KeepMaximum, 1000, kFlush); }, {}, 0},
        {"gem reward, once",
         [](auto& d) { d.getQuestReward(0), d.getQuestReward(0); },
         {{"91254930", 1}, {"293602", 39}},
         1},
        {"gold reward", [](auto& d) { d.getQuestReward(1); }, {{"91254931", 1}, {"923229", 1100}}, 1},
        {"a won battle",
         [](auto& d) { EXPECT_TRUE(d.endBattleData(460, 50, 3, 1, 59.9f)); },
         {{"434244", 3},
          {"956495", 1},
          {"8323420", 1},
          {"3946382000", 2},
          {"619384", 59},
          {"293602", 32},
          {"923229", 1050}},
         1},
    };

    // A positive price is paid in gold and a negative one in gems, so these balances cover 1000
    // and -29 exactly and fall one short of 1001 and -30. Quest 0 starts right at its first goal
    // of 1000: its reward can be taken once, and a record must exceed 1000 to be written.
    startWith({{"923229", 1000}, {"293602", 29}, {"72189180", 1000}, {"72189181", 20}});
    const StoreEntries before = m_store.flushed();
    for (const auto& [name, operation, changes, flushes] : cases) {
        SCOPED_TRACE(name);
        // Without a fresh boot, the balances and counts left by one case would change the result
        // of the next.
        startFrom(before);
        setClock(777);
        const int flushesBefore = flushCount();
        operation(data());

        // Many operations write without a flush, so the current entries are compared, not the
        // flushed ones.
        StoreEntries changed = m_store.entries();
        // The snapshot holds the keys of a complete new save. An operation that invents a key
        // makes `at` throw, which fails the test as well.
        std::erase_if(changed, [&](const auto& entry) { return before.at(entry.first) == entry.second; });
        EXPECT_EQ(changed, changes);
        EXPECT_EQ(flushCount() - flushesBefore, flushes);
        // A key written after the flush would still be pending here, and so would be missing from
        // the flushed save.
        EXPECT_FALSE(flushes > 0 && m_store.hasPendingWrites()) << "the flush must come last";
    }
}

TEST_F(Accounting, EveryGainStopsAtTheCap) {
    // The true sum is 2,500,000,000, more than an int can hold, so the cap has to be applied
    // without adding in int. A negative amount is spent as usual, even from the cap.
    data().m_nGold = 1'500'000'000;
    data().getGold(1'000'000'000, kNoFlush);
    EXPECT_EQ(data().m_nGold, 2'000'000'000);
    data().getGold(-50, kNoFlush);
    EXPECT_EQ(data().m_nGold, 1'999'999'950);

    // Each balance is 50 below the cap, so adding `INT_MAX` would overflow an int. The 1e30 has no
    // int value at all and must be limited before it is converted.
    data().m_nCash = data().m_nRuby = data().m_aQuestCount[0] = 1'999'999'950;
    data().endBattleData(0, INT_MAX, INT_MAX, 0, 1e30f);
    data().setQuestData(0, QuestProgress::Add, INT_MAX, kNoFlush);
    for (const int value : {data().m_nGold, data().m_nCash, data().m_nRuby, data().m_aQuestCount[0]})
        EXPECT_EQ(value, 2'000'000'000);
}

TEST_F(Accounting, ABattleCanPassTheTopLevelAfterWhichExperienceStops) {
    data().m_nLv = 69;
    // The experience is enough for more than one level, so the loop goes from 69 past 70 and ends
    // at 71. The next battle reports no new level and leaves the experience as it was.
    EXPECT_TRUE(data().endBattleData(100'000'000, 0, 0, 0, 0));
    EXPECT_EQ(data().m_nLv, 71);
    const int exp = data().m_nExp;
    EXPECT_FALSE(data().endBattleData(100'000'000, 0, 0, 0, 0));
    EXPECT_EQ(data().hatchExpUp(26), 0);
    EXPECT_EQ(data().m_nExp, exp);

    // Experience that covers a level at the top, as a save may hold it, is still taken, and nothing is added.
    data().m_nExp = LvDBClass::getMaxExp(71) + 5;
    EXPECT_TRUE(data().endBattleData(1000, 0, 0, 0, 0));
    EXPECT_EQ(data().m_nLv, 72);
    EXPECT_EQ(data().m_nExp, 5);
}

TEST_F(Accounting, OnlyAWinAtTheFrontierMovesIt) {
    data().m_nMode = MapMode::Hard;
    data().m_aLastArea[1] = 3;
    data().m_aLastRound[1] = 3;
    // An earlier area, even at its last round, and an earlier round of the frontier area leave the
    // frontier alone.
    win(2, 4);
    win(3, 1);
    EXPECT_EQ(data().m_aLastRound[1], 3);
    win(3, 3);
    EXPECT_EQ(data().m_aLastRound[1], 4);
    // Rounds run from 0 to 4, so this win completes area 3. The round returns to 0 and area 4 is
    // saved as open for mode 1, while `m_aLastArea` stays behind.
    win(3, 4);
    EXPECT_EQ(data().m_aLastRound[1], 0);
    EXPECT_EQ(data().m_aLastArea[1], 3) << "the map reveals the area";
    EXPECT_TRUE(m_store.getBool("281302314"));

    // Area 7 is the last, so there is nothing further to open and the round stays at 4 instead of
    // returning to 0. The zeros beside it show that the other modes are not touched.
    data().m_aLastArea[1] = 7;
    data().m_aLastRound[1] = 4;
    win(7, 4);
    EXPECT_EQ(data().m_aLastRound, (std::array{0, 4, 0}));
}

TEST_F(Accounting, ARoundKeepsItsBestStars) {
    // The order matters, because the stars carry over from one win to the next. Losing one gives
    // two stars the first time, but cannot lower the three earned by losing none.
    for (const auto& [lost, stars] : {std::pair{4, 1}, {1, 2}, {2, 2}, {0, 3}, {1, 3}}) {
        win(0, 0, lost);
        EXPECT_EQ(data().m_aStar[0][0][0], stars);
    }
}

TEST_F(Accounting, TheLastEggCanBeHatchedOnlyOnce) {
    // The count drops as soon as hatching starts, before `finishHatch`, so a second hatch finds no
    // egg even though the first is still under way.
    data().m_nEggCount = 1;
    EXPECT_TRUE(data().hatchEgg());
    EXPECT_FALSE(data().hatchEgg());
    EXPECT_EQ(data().m_nEggCount, 0);
}

TEST_F(Accounting, TheBookIsMarkedWhileACompleteLineAwaitsItsReward) {
    // Creature 12 lies just past the last one in the book, so neither it nor -1 may be recorded.
    EXPECT_FALSE(data().bookCheck(creatureId(12, 0, 0)) || data().bookCheck(-1));
    for (int grade = 0; grade < kGradeCount; ++grade) {
        EXPECT_FALSE(data().isBookEMark());
        EXPECT_TRUE(data().bookCheck(creatureId(11, 3, grade)));
    }
    EXPECT_TRUE(data().isBookEMark());
    data().bookGetCash(47);
    EXPECT_FALSE(data().bookCheck(creatureId(11, 3, 0)));
    EXPECT_FALSE(data().isBookEMark());
}

TEST_F(Accounting, AFinishedQuestIsNotMarked) {
    // Level 23 is the last of this quest. The count of 99 stays after the reward, so the mark has
    // to depend on the level as well as on the count.
    data().m_aQuestCount[QuestKind::ClearArea] = 99;
    data().m_aQuestLv[QuestKind::ClearArea] = 23;
    EXPECT_TRUE(data().isQuestEMark());
    data().getQuestReward(QuestKind::ClearArea);
    EXPECT_FALSE(data().isQuestEMark());
}

TEST_F(Accounting, VideoDrinksCountUpToTheBonusDrink) {
    // The sixth drink shows that the count stops at 5. Power leaves it alone, and the bonus drink
    // sets it back to 0.
    for (int i = 0; i < 6; ++i)
        data().buyShopBuff(Drink::VideoRank);
    data().buyShopBuff(Drink::Power);
    EXPECT_EQ(data().m_nAdsCount, 5);
    data().buyShopBuff(Drink::BonusRank);
    EXPECT_EQ(data().m_nAdsCount, 0);
}

TEST_F(Accounting, ADrinkRunsForTenMinutesAcrossTheClocksWrap) {
    setClock(GameClock::kPeriod - 100);
    data().buyShopBuff(Drink::Power);
    // The shifts add up: one second before the purchase, the moment itself, 599 seconds after it
    // and then 600. The start is 100 seconds before the wrap, so at 599 the clock reads 499, less
    // than the saved time.
    for (const auto& [shift, running] : {std::pair{-1, false}, {1, true}, {599, true}, {1, false}}) {
        host().shiftClock(shift);
        EXPECT_EQ(data().isDrinkRunning(Drink::Power), running) << GameClock::now();
    }
}

TEST_F(Accounting, EggsCatchUpWithTheTimeAway) {
    struct Case {
        int level, eggs;
        bool drink;
        int secondsAway, expected;
        bool filled;
    };
    // At level 1 an egg takes 15 seconds and production stops at 5, so 52 seconds give 3 eggs. A
    // clock set back 44 seconds takes 2 away, but not below zero, and a stock of 9, already over
    // the limit, is left alone. At level 70 an egg takes one second, which the drink does not
    // shorten.
    const Case cases[]{
        {1, 0, false, 52, 3, false},  {1, 0, true, 52, 4, false},   {1, 2, false, 45, 5, true},
        {1, 0, false, 9999, 5, true}, {1, 9, false, -99, 9, false}, {1, 4, false, -44, 2, false},
        {1, 1, false, -99, 0, false}, {70, 0, true, 8, 8, false},
    };
    // The second start lies 5 seconds before the wrap, so the same absences also cross it.
    for (const int leftAt : {5000, GameClock::kPeriod - 5}) {
        for (const auto& [level, eggs, drink, secondsAway, expected, filled] : cases) {
            SCOPED_TRACE(testing::Message() << "left at " << leftAt << " for " << secondsAway);
            data().m_nLv = level;
            data().m_nEggCount = eggs;
            data().m_aBuffOn[Drink::EggTime] = drink;
            data().m_nLastEggTime = leftAt;
            setClock(leftAt + secondsAway);
            EXPECT_EQ(data().catchUpEggs(), filled);
            EXPECT_EQ(data().m_nEggCount, expected);
            // The saved time becomes the present, not the time of the last whole egg. Of 52
            // seconds, the 7 left after three eggs are dropped.
            EXPECT_EQ(m_store.getInt("823278"), GameClock::now());
        }
    }
}

} // namespace
