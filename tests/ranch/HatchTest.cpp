/*
 * Follows an egg from the tap to the saved creature, then the eggs that arrive with time. A tapped
 * egg shakes for a fixed number of frames, and the creature list is stored only when no egg is
 * left shaking, or earlier on a pause or on leaving. The rule under test is that eggs and
 * creatures stay in balance however the game ends: an unfinished egg is given back, and a hatched
 * creature is kept. The second fixture works at a low level, where the egg clock is short enough
 * to step through.
 */
#include "ranch/RanchTest.h"

#include <set>

using namespace engine;

namespace {

class HatchTest : public RanchTest {
protected:
    /// Leaves one creature hatched, whose save waits for a second egg that still shakes.
    void hatchOneOfTwo() {
        tap(ui().m_pHatchBtn);
        // The second egg starts 100 frames after the first, so it is still shaking when the first
        // one hatches.
        step(100);
        tap(ui().m_pHatchBtn);
        ASSERT_TRUE(stepUntil([this] { return monsters().getMonsterCount() == 1; }));
        step();
        // The creature is on the ranch but not yet in the stored list, which is the state that the
        // callers go on to interrupt.
        ASSERT_EQ(storedIds(), Ids{});
    }
};

TEST_F(HatchTest, AnEggHatchesOnTimePaysAndIsSaved) {
    g_GData->m_aBuffOn[Drink::Experience] = true;
    g_GData->m_aBuffTime[Drink::Experience] = GameClock::now();
    open();
    tap(ui().m_pHatchBtn);
    EXPECT_TRUE(findLabel("X 19"));
    step(kHatchFrames - 2);
    EXPECT_EQ(ranchIds(), Ids{});
    step();
    ASSERT_EQ(monsters().getMonsterCount(), 1);
    EXPECT_EQ(monsters().m_pHead->rank(), 1);
    EXPECT_TRUE(findLabel("+31 Exp"));
    EXPECT_EQ(storedIds(), ranchIds());
    EXPECT_EQ(flushed(SaveKey::Experience), 31);
    EXPECT_EQ(flushed(SaveKey::Gold), 37);
    EXPECT_EQ(flushed(SaveKey::Droppings), 1);
    EXPECT_EQ(flushed(saveKey(SaveKey::QuestCount, {QuestKind::Hatch})), 1);
    // The gold is saved at once, while the number on screen counts up later.
    EXPECT_EQ(ui().m_nGold, 0);
    stepSeconds(1.6);
    EXPECT_TRUE(findLabel("37"));
    EXPECT_EQ(missingAssets(), std::vector<std::string>{});
}

TEST_F(HatchTest, EveryRankUpToTheEggGradeAndEveryTypeIsDrawn) {
    std::set<int> drawn;
    for (int i = 0; i < 1000; ++i)
        drawn.insert(MonsterClass::getHatchID(5));
    // Grade 5 counts from zero and allows ranks 1 to 6, which in four types makes 24 ids. The draw
    // is random, so the many tries are there to meet them all.
    EXPECT_EQ(drawn.size(), 24u);
    EXPECT_EQ(*drawn.rbegin(), ofRank(6, 3));
}

TEST_F(HatchTest, EachRankDrinkAddsARankThroughAnInterimCreatureThatCountsAsFound) {
    forgetBook();
    open();
    m_ranch->buyShopBuff(Drink::VideoRank);
    m_ranch->buyShopBuff(Drink::BonusRank);
    tap(ui().m_pHatchBtn);
    // Two drinks lift rank 1 to rank 3 by way of interim creatures. Until the last frame the egg
    // counts as hatching and no creature is in the list.
    step(kHatchFrames + 58);
    EXPECT_EQ(monsters().getMonsterCount(), 0);
    EXPECT_EQ(monsters().getHatchEggCount(), 1);
    step();
    ASSERT_EQ(storedIds().size(), 1u);
    EXPECT_EQ(monsters().m_pHead->rank(), 3);
    EXPECT_TRUE(g_GData->isBookRewardReady(monsters().m_pHead->m_pDB->m_nType));
    // However many ranks were added, it was one egg and counts once for the quest.
    EXPECT_EQ(g_GData->m_aQuestCount[QuestKind::Hatch], 1);
}

TEST_F(HatchTest, ANewcomerBehindADragIsDimmedUnlessItCouldMerge) {
    // The newcomer has rank 1, so a held rank 2 leaves it dimmed and a held rank 1 could merge
    // with it.
    for (const int heldRank : {2, 1}) {
        open({ofRank(heldRank)});
        press(creature(0));
        moveFinger({1000, 700});
        monsters().addEgg();
        step(kHatchFrames);
        const CreaturePicture* newcomer = creature(1);
        const int expected = heldRank == 1 ? 255 : 30;
        EXPECT_EQ(newcomer->opacity(), expected) << heldRank;
        EXPECT_EQ(newcomer->child(CreaturePicture::RankTag)->opacity(), expected) << heldRank;
        cancelTouch();
        EXPECT_EQ(newcomer->opacity(), 255) << heldRank;
    }
}

TEST_F(HatchTest, TheRanchTakes121CreaturesShakingEggsIncluded) {
    open(Ids(119, ofRank(72)));
    for (int i = 0; i < 3; ++i)
        tap(ui().m_pHatchBtn);
    // 119 creatures and two shaking eggs make 121. The third tap is refused and costs no egg, so
    // 20 goes down to 18.
    EXPECT_EQ(monsters().getHatchEggCount(), 2);
    EXPECT_TRUE(showsText("not enough space"));
    EXPECT_EQ(g_GData->m_nEggCount, 18);
}

TEST_F(HatchTest, AKillAfterAFlushInMidStreakLosesNoEggAndNoCreature) {
    // The drink runs out, and flushes, while the first eggs shake.
    g_GData->m_aBuffOn[Drink::Experience] = true;
    // Leaves the drink two seconds to run, less than the time an egg shakes.
    g_GData->m_aBuffTime[Drink::Experience] = GameClock::now() - kDrinkSeconds + 2;
    open();
    const int eggs = g_GData->m_nEggCount;
    const int flushes = flushCount();
    for (int taps = 0; taps < 6; ++taps) {
        tap(ui().m_pHatchBtn);
        stepSeconds(0.5);
    }
    ASSERT_GT(flushCount(), flushes);
    ASSERT_GT(monsters().getMonsterCount(), 0);
    ASSERT_GT(monsters().getHatchEggCount(), 0);

    kill();
    reopen();
    // Each starting egg must be found again, either as an egg or as a creature. An egg stored as
    // spent without its creature would make the sum too small.
    EXPECT_EQ(g_GData->m_nEggCount + monsters().getMonsterCount(), eggs);
}

TEST_F(HatchTest, TheSaveWaitsForTheLastEggButNotThroughAPause) {
    open();
    hatchOneOfTwo();
    background();
    EXPECT_EQ(storedIds().size(), 1u);
    foreground();
    step(kHatchFrames);
    EXPECT_EQ(storedIds().size(), 2u);
}

TEST_F(HatchTest, AGameKilledInTheBackgroundGetsItsHatchingEggsBack) {
    open();
    hatchOneOfTwo();
    const int eggs = g_GData->m_nEggCount;
    background();
    // The stored count includes the egg that is still shaking, in case the game never comes back.
    // The count in memory stays as it was, because the egg goes on after a return.
    EXPECT_EQ(flushed(SaveKey::EggCount), eggs + 1);
    EXPECT_EQ(g_GData->m_nEggCount, eggs);

    // Back again, the egg hatches and the count that is stored is the spent one.
    foreground();
    step(kHatchFrames);
    EXPECT_EQ(storedIds().size(), 2u);
    EXPECT_EQ(flushed(SaveKey::EggCount), eggs);
}

TEST_F(HatchTest, QuittingKeepsTheHatchedAndGivesTheUnfinishedBack) {
    open();
    hatchOneOfTwo();
    const Ids hatched = ranchIds();
    m_ranch->buyShopBuff(Drink::VideoRank);
    // The second egg has broken open but still owes the rank from the drink, so it is as
    // unfinished as the third one.
    ASSERT_TRUE(stepUntil([this] { return timesPlayed(sfx::kEggHatch) == 2; }));
    tap(ui().m_pHatchBtn);
    reopen();
    EXPECT_EQ(ranchIds(), hatched);
    // Three of the 20 eggs were tapped. One became a creature and two are given back.
    EXPECT_EQ(g_GData->m_nEggCount, 19);
}

TEST_F(HatchTest, SoDoesRebuildingTheRanchInAnotherLanguage) {
    open();
    hatchOneOfTwo();
    const Ids hatched = ranchIds();
    m_ranch->m_nNextScene = SceneCode::Ranch;
    step(7);
    m_ranch = stepUntilScene<FarmScene>();
    ASSERT_TRUE(m_ranch);
    EXPECT_EQ(ranchIds(), hatched);
    EXPECT_EQ(flushed(SaveKey::EggCount), 19);
}

TEST_F(HatchTest, ADamagedListLoadsWhatIsSound) {
    // Ids run from 0 to 287, so 288 and -1 are dropped. A count of 2 covers 7 and 288 and leaves
    // only 7, a negative count gives an empty list, and a huge one must end where the entries do.
    const std::pair<int, Ids> cases[] = {
        {5, {7, 287, 0}}, {-3, {}}, {std::numeric_limits<int>::max(), {7, 287, 0}}, {2, {7}}};
    open();
    for (const auto& [count, expected] : cases) {
        quit();
        prepare("23452", count);
        int key = 62432;
        for (const int id : {7, 288, 287, -1, 0})
            prepare(std::to_string(key++), id);
        reopen();
        EXPECT_EQ(ranchIds(), expected) << count;
    }

    quit();
    // A slot marked as taken but holding an unsound id must come up empty, without moving the
    // slots after it.
    const std::pair<int, int> slots[] = {{0, 288}, {1, -1}, {2, 287}, {3, 5}};
    for (const auto& [slot, id] : slots) {
        prepare(std::to_string(73456 + slot), 1);
        prepare(std::to_string(82354 + slot), id);
    }
    reopen();
    EXPECT_EQ(teamIds(), (Ids{kEmpty, kEmpty, 287, 5, kEmpty}));
    EXPECT_EQ(findLabel("Rank.72")->color(), (Color{234, 104, 162}));
}

TEST_F(HatchTest, ASaveBeyondTheCapacityIsKeptWhole) {
    // The limit of 121 holds back new eggs only, and must not cut a longer list on loading or
    // saving.
    open(Ids(127, ofRank(40)));
    monsters().saveMonster();
    EXPECT_EQ(storedIds().size(), 127u);
}

// At level 1 an egg takes 15 seconds, and the capacity is 5.
class EggTest : public RanchTest {
protected:
    void openWithEggs(int eggs) {
        g_GData->m_nLv = 1;
        g_GData->m_nEggCount = eggs;
        // Starts the egg cycle now, so that no time from before counts towards the first egg.
        g_GData->saveLastEggTime();
        open();
    }
};

TEST_F(EggTest, EggsComeOnScreenUpToTheCapacity) {
    openWithEggs(3);
    // 15 seconds are 900 frames, so the egg is due exactly on the next one.
    step(899);
    EXPECT_TRUE(findLabel("X 3"));
    step();
    EXPECT_EQ(flushed(SaveKey::EggCount), 4);
    // Time for three more eggs, but only one fits.
    stepSeconds(45);
    EXPECT_TRUE(findLabel("X 5"));
}

TEST_F(EggTest, EggsComeInTheBackgroundAndWhileClosedAcrossTheClocksWrap) {
    // Ten seconds short of a whole number of periods, so the clock wraps during the first absence.
    m_options.unixSeconds = std::int64_t{GameClock::kPeriod} * 56 - 10;
    host().shiftClock(m_options.unixSeconds - host().unixSeconds());
    openWithEggs(0);
    background();
    // 37 seconds make two eggs and leave 7 seconds over. With the 16 below that is 23, enough for
    // the third.
    host().shiftClock(37);
    foreground();
    EXPECT_TRUE(findLabel("X 2"));

    host().shiftClock(16);
    reopen();
    EXPECT_TRUE(findLabel("X 3"));

    background();
    host().shiftClock(1000);
    foreground();
    stepSeconds(20);
    EXPECT_EQ(flushed(SaveKey::EggCount), 5) << "the cycle that was running must not add a sixth";
}

TEST_F(EggTest, TheEggDrinkNeverTakesACycleBelowASecond) {
    g_GData->m_nLv = 70;
    g_GData->m_nEggCount = 0;
    g_GData->m_aBuffOn[Drink::EggTime] = true;
    g_GData->m_aBuffTime[Drink::EggTime] = GameClock::now();
    g_GData->saveLastEggTime();
    open();
    ASSERT_EQ(m_ranch->m_pLv->m_nEggTime, 1);
    // A cycle of one second is 60 frames, so 55 are too few and 65 are enough for one egg.
    step(55);
    EXPECT_EQ(g_GData->m_nEggCount, 0);
    step(10);
    EXPECT_EQ(g_GData->m_nEggCount, 1);
}

TEST_F(EggTest, AFirstRanchLeavesTheEggsAloneAndAnEventClockAheadIsRepaired) {
    g_GData->m_nLv = 1;
    g_GData->m_nEggCount = 3;
    // Zero means that no egg cycle has begun, so no time is credited and the value stays zero.
    g_GData->m_nLastEggTime = 0;
    g_GData->m_nLastEventTime = GameClock::now() + 1000;
    open();
    EXPECT_EQ(g_GData->m_nEggCount, 3);
    EXPECT_EQ(g_GData->m_nLastEggTime, 0);
    EXPECT_EQ(g_GData->m_nLastEventTime, GameClock::now());
}

TEST_F(EggTest, AnUpgradeCarriesTheRunningCycleOver) {
    openWithEggs(0);
    stepSeconds(6);
    g_GData->m_nEggGrade = 30;
    ui().setHatchBtnEgg();
    EXPECT_TRUE(findLabel("Rank31"));
    // 6 + 8.9 = 14.9 seconds, just short of the 15. Had the upgrade started the cycle again, the
    // egg would not come 0.2 seconds later either.
    stepSeconds(8.9);
    EXPECT_EQ(g_GData->m_nEggCount, 0);
    stepSeconds(0.2);
    EXPECT_EQ(g_GData->m_nEggCount, 1);
}

} // namespace
