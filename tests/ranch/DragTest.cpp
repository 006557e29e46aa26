/*
 * Drives the ranch by finger and checks where creatures end up, on screen and in the save. A drag
 * is a press, moves and a lift, and it ends in a merge, a team slot, a plain drop or a return home
 * when something interrupts it. The later tests switch on automatic merging and team filling,
 * which move creatures by themselves while other touches are refused. Places count along the
 * creature list, and a merge or a move to the team shifts them, so creature(0) can mean another
 * creature after each step.
 */
#include "ranch/RanchTest.h"

using namespace engine;

namespace {

using DragTest = RanchTest;

constexpr Vec2 kOpenGround{1000, 700};

TEST_F(DragTest, EqualRanksMergeIntoTheDraggedTypeAtThePartnersSpot) {
    open({ofRank(3, 1), ofRank(5), ofRank(3, 2)});
    const Vec2 partner = creature(2)->position();
    press(creature(0));
    // During a drag, creatures that cannot merge with the held one are dimmed to 30, while a
    // possible partner keeps 255.
    EXPECT_EQ(creature(1)->opacity(), 30);
    EXPECT_EQ(creature(2)->opacity(), 255);
    // The finger stops 60 units off the partner's centre on both axes, which still counts as a
    // hit. The lift is reported on open ground, so it is the last move that chooses the partner.
    moveFinger(creature(2)->centre() + Vec2{60, 60});
    lift(kOpenGround);
    // Both rank 3 creatures leave the list and the new one joins at its end, with type 1 from the
    // dragged creature.
    EXPECT_EQ(storedIds(), (Ids{ofRank(5), ofRank(4, 1)}));
    EXPECT_EQ(creature(1)->position(), partner);
    EXPECT_EQ(creature(0)->opacity(), 255);
    EXPECT_EQ(pictures("monster/").size(), 2u);
    EXPECT_EQ(g_GData->m_nExp, LvDBClass::getComposeExp(4));
    EXPECT_EQ(g_GData->m_aQuestCount[QuestKind::Merge], 1);
    EXPECT_EQ(g_GData->m_aQuestCount[QuestKind::HighestRank], 4);
}

TEST_F(DragTest, OtherRanksAndTheTopRankDoNotMergeAndDropsStayOnTheMeadow) {
    // Two creatures of rank 72 are equal but have no rank above them, so the first drag must
    // change nothing.
    const Ids herd{ofRank(72), ofRank(72), ofRank(1)};
    open(herd);
    drag(creature(0), creature(1));
    drag(creature(2), creature(1));
    EXPECT_EQ(ranchIds(), herd);

    creature(2)->setPosition({1400, 400});
    drag(creature(2), {-20, 1070});
    // Both drops are outside the meadow and are pulled to its edge: x goes from -20 to 0, and y is
    // kept between 150 and 800 less the creature's height.
    EXPECT_EQ(creature(2)->position(), (Vec2{0, 800 - creature(2)->height()}));
    drag(creature(2), {1000, 20});
    EXPECT_EQ(creature(2)->position(), (Vec2{1000, 150}));
}

TEST_F(DragTest, OnlyTheNearestCreatureIsPickedAndATieGoesToTheLater) {
    open({ofRank(3), ofRank(1), ofRank(1)});
    creature(0)->setCentre({500, 500});
    creature(1)->setCentre({700, 500});
    creature(2)->setCentre({700, 500});
    // The point is 105 from the first centre and 95 from the other two. The nearest creature is
    // chosen before its box is tested, so nothing is picked although the first box contains the
    // point.
    const Vec2 between{605, 500};
    ASSERT_TRUE(creature(0)->box().contains(between) && !creature(1)->box().contains(between));
    EXPECT_FALSE(monsters().touchMonster(between));
    press({700, 500});
    EXPECT_EQ(monsters().m_pSelect, monsters().m_pTail);
}

TEST_F(DragTest, TheTeamIsFilledSwappedAndEmptiedAndSurvivesAKill) {
    const int a = ofRank(1), b = ofRank(2), c = ofRank(40, 3);
    open({a, b, c});
    const auto& slot = ui().m_aSlot;
    drag(creature(0), slot[0]);
    // The first drag took a out of the list, so creature(0) is now b.
    drag(creature(0), slot[4]);
    EXPECT_EQ(teamIds(), (Ids{a, kEmpty, kEmpty, kEmpty, b}));

    const Vec2 vacated = creature(0)->position();
    // Now c is dropped on the slot of a. The two change places, and a appears where c stood.
    drag(creature(0), slot[0]);
    EXPECT_EQ(ranchIds(), Ids{a});
    EXPECT_EQ(creature(0)->position(), vacated);
    EXPECT_EQ(creature(0)->z(), RanchZ::Creature);

    // This swaps b and c. The next drag ends on its own slot and changes nothing, and the last one
    // moves b to the empty slot 2.
    drag(slot[0], slot[4]);
    drag(slot[4], slot[4]);
    drag(slot[0], slot[2]);
    EXPECT_EQ(teamIds(), (Ids{kEmpty, kEmpty, b, kEmpty, c}));
    // Each empty slot shows the word, here slots 0, 1 and 3.
    EXPECT_EQ(std::ranges::count(texts(), "Drop"), 3);
    EXPECT_EQ(monsters().m_aBT[4]->m_pSprite->position(), slot[4]->position());

    drag(slot[2], kOpenGround);
    kill();
    // A team slot is stored under two keys, 73456 plus the slot for being taken and 82354 plus the
    // slot for the id. These two are the emptied slot 2 and the id in slot 4.
    EXPECT_EQ(flushed("73458"), 0);
    EXPECT_EQ(flushed("82358"), c);
    reopen();
    EXPECT_EQ(ranchIds(), (Ids{a, b}));
    EXPECT_EQ(teamIds(), (Ids{kEmpty, kEmpty, kEmpty, kEmpty, c}));
    EXPECT_EQ(findLabel("Rank.40")->color(), (Color{234, 104, 162}));
}

TEST_F(DragTest, ATeamCreatureMergesOnTheRanch) {
    open({ofRank(7)}, {ofRank(7, 2)});
    drag(ui().m_aSlot[0], creature(0));
    EXPECT_EQ(storedIds(), Ids{ofRank(8, 2)});
    EXPECT_FALSE(monsters().isMonsterBT());
}

TEST_F(DragTest, WhateverInterruptsADragPutsTheCreatureBack) {
    open({ofRank(1)}, {ofRank(2)});
    // Cancelling, the back key, a popup and a trip to the background must each end the drag before
    // the finger is lifted, so the lift that follows may not drop anything.
    const std::function<void()> interruptions[] = {[this] { cancelTouch(); }, [this] { back(); },
                                                   [this] { m_ranch->openNewPopup(0); },
                                                   [this] { background(), foreground(); }};
    for (const auto& interrupt : interruptions) {
        for (CreaturePicture* held : {creature(0), monsters().m_aBT[0]->m_pSprite}) {
            const Vec2 home = held->position();
            press(held);
            moveFinger(kOpenGround);
            // The tap uses finger 1 while finger 0 holds the creature. The egg count after the
            // loops shows that it never hatched an egg.
            tap(ui().m_pHatchBtn, 1);
            ASSERT_EQ(held->centre(), kOpenGround);
            interrupt();
            lift(kOpenGround);
            EXPECT_EQ(held->position(), home);
            stepSeconds(0.5);
            // Some interruptions leave a popup open, which must be closed or the next press would
            // not reach the ranch.
            if (m_ranch->m_bLayerOpen)
                back();
            ASSERT_TRUE(becomesFree());
        }
    }
    EXPECT_EQ(g_GData->m_nEggCount, 20) << "a second finger is ignored";
}

TEST_F(DragTest, ATutorialThatStartsDuringADragEndsIt) {
    g_GData->m_bTutoTrans = false;
    open({ofRank(1)});
    const Vec2 home = creature(0)->position();
    press(creature(0));
    moveFinger(kOpenGround);
    // With m_bTutoTrans cleared, this new creature starts the tutorial in the middle of the drag.
    monsters().makeMonster(kBookKindCount, 0, 0);
    ASSERT_TRUE(g_GData->m_bTutoOn);
    lift(kOpenGround);
    EXPECT_EQ(creature(0)->position(), home);

    // The limit of 40 taps keeps a tutorial that never ends from hanging the test. The hatch tap
    // afterwards shows that the ranch takes touches again.
    for (int taps = 0; taps < 40 && g_GData->m_bTutoOn; ++taps) {
        tap(kOpenGround);
        step(20);
    }
    tap(ui().m_pHatchBtn);
    EXPECT_EQ(monsters().getHatchEggCount(), 1);
}

TEST_F(DragTest, TheFiftiethCreatureLeavesDroppingsThatPayGems) {
    g_GData->m_nDdongCount = 49;
    open({ofRank(1), ofRank(1)});
    drag(creature(0), creature(1));
    // The merge itself leaves nothing. The picture comes with a plain drop, and a second drop does
    // not add another.
    EXPECT_FALSE(ui().m_pDdong);
    drag(creature(0), kOpenGround);
    drag(creature(0), {1300, 600});
    EXPECT_EQ(pictures("farmui/ddong").size(), 1u);

    stepSeconds(1);
    tap(ui().m_pDdong);
    EXPECT_EQ(activityCalls().back(), "jni_InterstitialAd_Show");
    EXPECT_EQ(flushed(SaveKey::Cash), 50);
    EXPECT_EQ(flushed(SaveKey::Droppings), 0);
    stepSeconds(1.6);
    // The gems are stored at once, while the number on screen takes a moment to catch up.
    EXPECT_EQ(ui().m_nCash, 50);
    EXPECT_FALSE(findPicture("farmui/ddong"));
}

class AutoTest : public RanchTest {
protected:
    void switchMergingOn(const Ids& herd) {
        open(herd);
        stepSeconds(1);
        tap(ui().m_pAutoCBtn);
    }
};

TEST_F(AutoTest, MergingTakesTheLowestPairFirstAndStopsAtNine) {
    Ids herd(16, ofRank(2));
    // Two creatures of rank 1 among fourteen of rank 2 form the lowest pair. They merge first, and
    // the result takes type 3 from the one that stands earlier in the list.
    herd[3] = ofRank(1, 3);
    herd[9] = ofRank(1, 1);
    switchMergingOn(herd);
    EXPECT_TRUE(findLabel("You are using Help!"));
    step(29);
    EXPECT_EQ(ranchIds().back(), ofRank(2, 3));

    // The shop stays shut while merging runs.
    tap(ui().m_pShopHouse);
    EXPECT_FALSE(m_ranch->m_bLayerOpen);
    stepSeconds(5);
    // Seven merges take the sixteen creatures down to nine, though pairs are still left.
    EXPECT_EQ(storedIds().size(), 9u);
    EXPECT_FALSE(ui().m_bAutoCOn || ui().m_pAutoCBtn->isVisible() || findLabel("You are using Help!"));
}

TEST_F(AutoTest, SwitchingOffFinishesTheMoveAndOnAgainStartsNoSecondOne) {
    switchMergingOn(Ids(16, ofRank(1)));
    // Three taps switch off, on and off again while the first move is under way. That move still
    // finishes, so 16 becomes 15, and only one guide is ever shown.
    for (int i = 0; i < 3; ++i)
        tap(ui().m_pAutoCBtn);
    EXPECT_EQ(pictures("farmui/guide").size(), 1u);
    stepSeconds(2);
    EXPECT_EQ(monsters().getMonsterCount(), 15);
}

TEST_F(AutoTest, ANewFindStopsMerging) {
    // With an empty book, the rank 2 creature from the first merge is a find, whose popup ends the
    // merging after one step.
    forgetBook();
    switchMergingOn(Ids(16, ofRank(1)));
    stepSeconds(2);
    EXPECT_TRUE(m_ranch->m_pNewPopup->isVisible());
    EXPECT_EQ(monsters().getMonsterCount(), 15);
    EXPECT_FALSE(ui().m_bAutoCOn);
}

TEST_F(AutoTest, TheButtonNeedsSixteenCreaturesAndAPairBelowTheTop) {
    open(Ids(15, ofRank(1)));
    EXPECT_FALSE(ui().m_pAutoCBtn->isVisible());
    // Sixteen creatures are enough to show the button, but at the top rank no pair can merge, so
    // it is not usable.
    open(Ids(16, ofRank(72)));
    EXPECT_TRUE(ui().m_pAutoCBtn->isVisible());
    EXPECT_FALSE(ui().isAutoCUsable());
}

TEST_F(AutoTest, TeamFillingPutsTheBestFiveInOrder) {
    constexpr int none = kEmpty;
    const struct {
        Ids ranch, team, expectedTeam, expectedRanch;
    } cases[] = {
        {{}, Ids(5, none), Ids(5, none), {}},
        {{ofRank(5), ofRank(7, 1), ofRank(7, 2)},
         Ids(5, none),
         {ofRank(7, 1), ofRank(7, 2), ofRank(5), none, none},
         {}},
        {{ofRank(9, 1), ofRank(4), ofRank(20), ofRank(3, 1)},
         {ofRank(3), ofRank(1), ofRank(9), none, ofRank(6)},
         {ofRank(20), ofRank(9), ofRank(9, 1), ofRank(6), ofRank(4)},
         {ofRank(3, 1), ofRank(3), ofRank(1)}},
    };
    for (const auto& test : cases) {
        open(test.ranch, test.team);
        tap(ui().m_pAutoBTBtn);
        // With no creatures there is nothing to move, so only the other cases try a touch during
        // the filling.
        if (!test.ranch.empty())
            tap(ui().m_pHatchBtn);
        ASSERT_TRUE(stepUntil([this] { return !m_ranch->m_bAutoBT; }, 5));
        EXPECT_EQ(teamIds(), test.expectedTeam);
        EXPECT_EQ(storedIds(), test.expectedRanch);
        EXPECT_EQ(g_GData->m_nEggCount, 20) << "no touch is taken meanwhile";
    }
}

} // namespace
