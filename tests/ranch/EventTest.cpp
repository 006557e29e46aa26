/*
 * Checks what happens on the ranch over time and through offers: flying items, rewarded videos,
 * drinks, the social offer and the update gift. Time is moved either by stepping frames, which
 * also runs animations, or by shifting the host's clock, which jumps without them. A payment is
 * compared both in memory and in the flushed save, because the screen may lag behind. A video
 * result counts only while the ranch is waiting for one.
 */
#include "ranch/RanchTest.h"

using namespace engine;
using platform::VideoOutcome;

namespace {

class EventTest : public RanchTest {
protected:
    // Launches an item directly instead of waiting for its turn. A failed assertion in here leaves
    // only this helper, so the test itself goes on.
    void catchItem(int kind) {
        m_ranch->m_bEvent = true;
        ui().setEvent(kind);
        // Gives the item time to fly into view, where it can be tapped.
        stepSeconds(10);
        tap(ui().m_pEvent);
        ASSERT_TRUE(opens(m_ranch->m_pPopup));
    }
    void watchVideo() {
        tap(m_ranch->m_pPopup->m_pEventBtn);
        ASSERT_TRUE(becomesFree());
    }
    void spendLastEgg() {
        g_GData->m_nEggCount = 1;
        tap(ui().m_pHatchBtn);
    }
    // Puts the game clock this many seconds before it starts again from zero: the shift is the
    // period less the present time less the seconds.
    void wrapClockIn(int seconds) { host().shiftClock(GameClock::kPeriod - GameClock::now() - seconds); }
};

TEST_F(EventTest, AnItemComesAfterTheRestAndTheLeadAndCrossesInAMinute) {
    wrapClockIn(100);
    open();
    // The item is due about 330 seconds after opening. The clock wraps after 100 of them, so the
    // wait must be measured across the wrap.
    stepSeconds(329);
    EXPECT_FALSE(ui().m_pEvent);
    ASSERT_TRUE(stepUntil([this] { return m_ranch->m_bEvent; }, 1.1));
    EXPECT_EQ(flushed(SaveKey::LastEventTime), GameClock::now());
    const float start = ui().m_pEvent->x();
    stepSeconds(59.9);
    // The distance of 2220 in 60 seconds is 37 units a second.
    EXPECT_NEAR(std::abs(ui().m_pEvent->x() - start), 2220, 5);
    stepSeconds(0.2);
    EXPECT_FALSE(m_ranch->m_bEvent || findPicture("farmui/event_wing"));
}

TEST_F(EventTest, AWatchedVideoPaysEachKind) {
    open();
    const std::array<SaveKey, kItemKindCount> balances{SaveKey::Gold, SaveKey::Cash, SaveKey::EggCount};
    for (int kind = 0; kind < kItemKindCount; ++kind) {
        const int before = flushed(balances[kind]).value();
        catchItem(kind);
        watchVideo();
        EXPECT_EQ(flushed(balances[kind]), before + EventDBClass::getEventItem(kind, 30));
        EXPECT_FALSE(m_ranch->m_bEvent || ui().m_pEvent);
    }
    EXPECT_TRUE(findLabel("X 60"));
    EXPECT_EQ(ui().m_nCash, g_GData->m_nCash);
}

TEST_F(EventTest, WithoutTheVideoNothingIsPaidAndTheItemFliesOn) {
    open();
    catchItem(ItemKind::Gold);
    for (const VideoOutcome outcome : {VideoOutcome::Skipped, VideoOutcome::None}) {
        const Vec2 caught = ui().m_pEvent->position();
        // An item in flight is gone after a minute, so 70 seconds behind the popup show that it is
        // being held.
        stepSeconds(70);
        ASSERT_TRUE(ui().m_pEvent);
        EXPECT_EQ(ui().m_pEvent->position(), caught);
        host().setVideoOutcome(outcome);
        watchVideo();
        // The count of warnings runs on through the loop, so the skipped video has to come first,
        // with none, and the missing one second, with one.
        EXPECT_EQ(warnings(), outcome == VideoOutcome::None ? 1 : 0);
        stepSeconds(2);
        EXPECT_NE(ui().m_pEvent->position(), caught);
        tap(ui().m_pEvent);
        ASSERT_TRUE(opens(m_ranch->m_pPopup));
    }
    back();
    EXPECT_TRUE(becomesFree());
    EXPECT_EQ(g_GData->m_nGold, 0);
}

TEST_F(EventTest, AHeldItemFliesOnWhenASecondFingerAnswersAPopup) {
    open();
    m_ranch->startEvent();
    stepSeconds(10);
    const Vec2 held = ui().m_pEvent->position();
    press(held);
    back();
    ASSERT_TRUE(opens(m_ranch->m_pPopup));
    // Finger 0 still holds the item, so the popup is answered with finger 1. Lifting afterwards
    // must not leave the item stuck.
    tap(findLabel("No"), 1);
    ASSERT_TRUE(becomesFree());
    lift(held);
    step(30);
    EXPECT_NE(ui().m_pEvent->position(), held);
}

TEST_F(EventTest, AResultThatNobodyAskedForDoesNotAnswerTheShop) {
    open();
    tap(ui().m_pShopHouse);
    ASSERT_TRUE(opens(m_ranch->m_pShop));
    // A result that came before the ranch began to wait must not count, whether it is 30 frames
    // old or arrived just before.
    for (const int framesBefore : {30, 0}) {
        cppVideoEnd();
        step(framesBefore);
        m_ranch->m_bAds = true;
        stepSeconds(1);
        ASSERT_TRUE(m_ranch->m_bAds);
        cppVideoSkip();
        step(3);
        // The skip has already ended the wait, so this late success must not grant the drink.
        cppVideoEnd();
        stepSeconds(1);
        EXPECT_FALSE(m_ranch->m_bAds || g_GData->m_aBuffOn[Drink::VideoRank]);
    }
    tap(m_ranch->m_pShop->m_aBuyBtn[Drink::VideoRank]);
    stepSeconds(0.2);
    EXPECT_TRUE(g_GData->m_aBuffOn[Drink::VideoRank]);
}

TEST_F(EventTest, DrinksRunOutAfterTenMinutesAndTheRowClosesUp) {
    wrapClockIn(10);
    open();
    m_ranch->buyShopBuff(Drink::Experience);
    host().shiftClock(30);
    m_ranch->buyShopBuff(Drink::Health);
    step();
    const float first = findPicture("potion/potion_3")->x();
    // The first drink has used 30 of its 600 seconds, and they were counted across the wrap of the
    // clock.
    EXPECT_TRUE(findLabel("570s"));
    EXPECT_EQ(findPicture("potion/potion_5")->x(), first + 92);

    // 30 + 569 = 599 seconds, so one is left.
    host().shiftClock(569);
    step();
    EXPECT_TRUE(findLabel("1s"));
    host().shiftClock(1);
    g_GData->m_bTutoOn = true;
    step();
    EXPECT_TRUE(findLabel("1s")) << "the tutorial keeps a drink going";
    g_GData->m_bTutoOn = false;
    // Gives the remaining drink time to slide into the free first place.
    step(15);
    EXPECT_EQ(flushed(saveKey(SaveKey::DrinkOn, {Drink::Experience})), 0);
    EXPECT_NEAR(findPicture("potion/potion_5")->x(), first, 0.01);

    // The clock now stands before the second drink was bought.
    host().shiftClock(-600);
    step();
    EXPECT_FALSE(findPicture("potion/")) << "a drink from the future ends";
}

TEST_F(EventTest, TheSocialOfferFollowsTheLastEggAndLaterLastsForThisVisit) {
    g_GData->m_bFacebookDone = false;
    open();
    spendLastEgg();
    ASSERT_TRUE(opens(m_ranch->m_pPopup));
    back();
    ASSERT_TRUE(becomesFree());
    // The offer was declined on this visit, so a second last egg does not bring it up again.
    spendLastEgg();
    EXPECT_FALSE(m_ranch->m_bLayerOpen);

    reopen();
    spendLastEgg();
    ASSERT_TRUE(opens(m_ranch->m_pPopup));
    tap(m_ranch->m_pPopup->m_aFacebookBtn[OfferButton::Accept]);
    EXPECT_EQ(flushed(SaveKey::EggCount), 15 + 1) << "the gift, and the egg that is still hatching";
    EXPECT_EQ(flushed(SaveKey::FacebookDone), 1);
    stepSeconds(0.5);
    EXPECT_TRUE(findLabel("X 15"));
}

TEST_F(EventTest, TimersDieWithTheRanch) {
    open();
    // The gift is booked at once, 20 + 15 = 35 eggs, although the ranch is left before its effects
    // have run.
    m_ranch->selectFaceBookBtn(OfferButton::Accept);
    m_ranch->m_nNextScene = SceneCode::Ranch;
    step(4);
    m_ranch->m_bAds = true;
    // This result arrives as the ranch is being left, and another follows during the fade. Neither
    // may grant the drink.
    cppVideoEnd();
    step(3);
    ASSERT_TRUE(director().isFading());
    cppVideoEnd();
    background();
    foreground();
    stepSeconds(2);
    EXPECT_EQ(g_GData->m_nEggCount, 35);
    EXPECT_FALSE(g_GData->m_aBuffOn[Drink::VideoRank]);
}

TEST_F(EventTest, AnOlderSaveGetsItsUpdateGiftOnce) {
    // Saves below 1.11 get 4860 gems, and those from 1.11 on get 200 eggs on top of their 20.
    const std::tuple<float, int, int> cases[] = {{0.0f, 4860, 20}, {1.10f, 4860, 20}, {1.11f, 0, 220}, {1.12f, 0, 220}};
    for (const auto& [version, gems, eggs] : cases) {
        g_GData->m_fDataVer = version;
        g_GData->m_nCash = 0;
        g_GData->m_nEggCount = 20;
        open();
        ASSERT_TRUE(opens(m_ranch->m_pPopup));
        // The back key must not dismiss the gift, so the button can still be tapped after it.
        back();
        tap(m_ranch->m_pPopup->m_pUpdateBtn);
        ASSERT_TRUE(becomesFree());
        // The kill right after the tap shows that the gift and the mark that it was given are
        // already saved.
        kill();
        reopen();
        EXPECT_FALSE(m_ranch->m_bLayerOpen);
        EXPECT_EQ(g_GData->m_nCash, gems) << version;
        EXPECT_EQ(g_GData->m_nEggCount, eggs) << version;
    }
}

} // namespace
