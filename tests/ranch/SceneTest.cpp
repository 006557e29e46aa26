/*
 * Drives the ranch scene by taps, drags and the back key, then compares what is on screen with
 * g_GData and with what reached the store. Most tests put levels, money or counts into g_GData
 * before open(), and a test that opens several times keeps what the earlier round left there
 * unless it resets it. Menus take turns, so tests wait for one to stand open before the next
 * input. Frame and second counts are part of what is checked: they pin when a menu, a drop or a
 * change of scene is done.
 */
#include "ranch/RanchTest.h"
#include "title/WmapScene.h"

using namespace engine;

namespace {

class SceneTest : public RanchTest {
protected:
    // The popup's picture carries as its tag the id that was given to openNewPopup().
    int shownFind() const { return m_ranch->m_pNewPopup->m_pMonster->tag(); }
    // Waits until the menu is open, closes it and leaves 15 frames for the next in turn to come
    // up. A failed ASSERT leaves only this helper, and the calling test goes on.
    void closeWithBackKey(const MenuFrame* menu) {
        ASSERT_TRUE(opens(menu));
        back();
        step(15);
    }
};

TEST_F(SceneTest, EachButtonOpensItsMenuAndTheBackKeyClosesItOnceItStandsStill) {
    open();
    const std::pair<Sprite*, MenuFrame*> menus[] = {
        {ui().m_pEggLabHouse, m_ranch->m_pEggLab}, {ui().m_pShopHouse, m_ranch->m_pShop},
        {ui().m_pGymHouse, m_ranch->m_pGym},       {ui().m_pBookBtn, m_ranch->m_pBook},
        {ui().m_pQuestBtn, m_ranch->m_pQuest},     {ui().m_pRubyBtn, m_ranch->m_pRuby},
        {ui().m_pOptBtn, m_ranch->m_pOpt}};
    const Sprite* bar = findPicture("farmui/top_bar");
    for (const auto& [button, menu] : menus) {
        // A finger that slides off the button before it lifts must not open the menu.
        drag(button, {900, 600});
        ASSERT_FALSE(m_ranch->m_bLayerOpen);
        tap(button);
        // The menu is still on its way in, so this press must be ignored; that it opens all the
        // same proves it.
        back();
        ASSERT_TRUE(opens(menu));
        EXPECT_EQ(m_ranch->m_pBlack->opacity(), 200);
        EXPECT_EQ(bar->z() > m_ranch->m_pBlack->z(), menu != m_ranch->m_pOpt);
        // Changed in memory only. Whether the store follows shows which menu writes the settings
        // when it closes: the options alone. They come last in the list, so the others still find
        // the saved true.
        g_GData->m_aOpt[GameOption::Vibration] = false;
        back();
        ASSERT_TRUE(becomesFree());
        EXPECT_FALSE(menu->isVisible() || m_ranch->m_pBlack->isVisible());
        EXPECT_EQ(bar->z(), RanchZ::Board);
        EXPECT_EQ(button->scaleX(), 1);
        EXPECT_EQ(m_store.getBool(saveKey(SaveKey::Vibration)), menu != m_ranch->m_pOpt);
    }
}

TEST_F(SceneTest, TheGymAndTheRubyExchangeWaitForTheirLevels) {
    // 9 and 10 try the gym, 19 and 20 the ruby exchange: one level short and just enough for each.
    for (const int level : {9, 10, 19, 20}) {
        g_GData->m_nLv = level;
        open();
        clearEvents();
        const bool gym = level < 15;
        tap(gym ? ui().m_pGymHouse : ui().m_pRubyBtn);
        EXPECT_EQ(m_ranch->m_bLayerOpen, level % 10 == 0) << level;
        EXPECT_EQ(showsText(gym ? "Level 10 and up" : "Level 20 and up"), level % 10 != 0) << level;
    }
}

TEST_F(SceneTest, TheGateNeedsATeamAndNoHatchingThenLeavesInTheSeventhFrame) {
    // One creature on the meadow and nobody in the team, so the door refuses for want of a team
    // first.
    open({ofRank(9)});
    tap(ui().m_pWmapDoor);
    EXPECT_TRUE(showsText("in the expedition"));
    tap(ui().m_pHatchBtn);
    tap(ui().m_pWmapDoor);
    EXPECT_TRUE(showsText("while hatching"));
    drag(creature(0), ui().m_aSlot[1]);
    step(kHatchFrames);

    // Once the door has accepted, neither the hatch button nor the back key may have an effect.
    // After two more frames the scene has not begun to fade, and one frame later the world map is
    // there.
    tap(ui().m_pWmapDoor);
    tap(ui().m_pHatchBtn);
    back();
    step(2);
    EXPECT_FALSE(director().isFading() || m_ranch->m_bLayerOpen);
    EXPECT_EQ(monsters().getHatchEggCount(), 0);
    step();
    EXPECT_TRUE(find<WmapScene>());
}

TEST_F(SceneTest, QueuedFindsComeBeforeAWaitingLevelUpAndTheReviewAfterIt) {
    g_GData->m_bReviewDone = false;
    open();
    tap(ui().m_pShopHouse);
    m_ranch->openLvUp();
    // 41 finds are queued behind the shop, but only ids 0 to 39 come up: the queue holds 40, and
    // the last one is dropped.
    for (int id = 0; id <= 40; ++id)
        m_ranch->openNewPopup(id);
    closeWithBackKey(m_ranch->m_pShop);
    for (int id = 0; id < 40; ++id) {
        ASSERT_EQ(shownFind(), id);
        closeWithBackKey(m_ranch->m_pNewPopup);
    }
    // Queued when the level-up has already had its turn, so it waits for the level-up and for the
    // review that follows it.
    m_ranch->openNewPopup(77);
    closeWithBackKey(m_ranch->m_pLvUp);

    ASSERT_TRUE(opens(m_ranch->m_pPopup));
    EXPECT_EQ(m_ranch->m_pBlack->opacity(), 200);
    tap(m_ranch->m_pPopup->m_aReviewBtn[OfferButton::Accept]);
    EXPECT_EQ(flushed(SaveKey::ReviewDone), 1);
    EXPECT_EQ(activityCalls().back(), "openURL");
    ASSERT_TRUE(opens(m_ranch->m_pNewPopup));
    EXPECT_EQ(shownFind(), 77);

    tap(m_ranch->m_pNewPopup->m_pInfoBtn);
    ASSERT_TRUE(opens(m_ranch->m_pBook));
    EXPECT_TRUE(m_ranch->m_pBook->m_bMonInfo);
    EXPECT_FALSE(m_ranch->m_pBook->m_pScroll->isTouchEnabled());
}

TEST_F(SceneTest, ALevelUpFillsTheEggsAndLevelTenStartsTheGymTutorialAheadOfTheQueue) {
    g_GData->m_nLv = 9;
    // One point short of the next level, so a single merge is enough to reach level 10. The label
    // must still say 99%, not round up to 100%.
    g_GData->m_nExp = LvDBClass::getMaxExp(9) - 1;
    g_GData->m_nEggCount = 3;
    g_GData->m_bTutoGym = false;
    // With an empty book the merged creature is a new find, which gives the tutorial something to
    // come ahead of.
    forgetBook();
    open({ofRank(1), ofRank(1)});
    EXPECT_TRUE(findLabel("99%"));
    drag(creature(0), creature(1));
    EXPECT_EQ(flushed(SaveKey::EggCount), 10);
    EXPECT_EQ(g_GData->m_aQuestCount[QuestKind::RanchLevel], 10);
    closeWithBackKey(m_ranch->m_pLvUp);
    EXPECT_TRUE(g_GData->m_bTutoOn);
    EXPECT_FALSE(m_ranch->m_pNewPopup->isVisible());
}

TEST_F(SceneTest, TheBackKeyAsksBeforeQuitting) {
    open();
    back();
    // The first back key only brought up the question; a second one takes it away and the game
    // goes on. Only "Yes" ends it.
    closeWithBackKey(m_ranch->m_pPopup);
    ASSERT_TRUE(becomesFree());
    back();
    ASSERT_TRUE(opens(m_ranch->m_pPopup));
    tap(findLabel("Yes"));
    EXPECT_TRUE(host().runtime().hasEnded());
}

TEST_F(SceneTest, TheLevelPanelShowsWhileTheBoardIsHeld) {
    open();
    press(ui().m_pLvBoardTouch);
    step(30);
    for (const char* text : {"9s", "20", "435%"})
        EXPECT_TRUE(findLabel(text)) << text;
    // Lifting the finger away from the board must hide the panel too.
    lift({900, 600});
    step(7);
    EXPECT_FALSE(findLabel("435%") || ui().m_bLvInfo);
}

TEST_F(SceneTest, ADropSplitsIntoDenominationsAndCountsOnce) {
    // 1234 gold falls as 1 + 2 + 3 + 4 = 10 pictures, while 100,000 is a single one. The scene is
    // opened once, so gold adds up from case to case: 1,234 + 100,000 = 101,234, and the last drop
    // stops at the cap.
    const struct {
        int kind, amount;
        std::size_t pictures;
        int shownAfter;
    } cases[] = {{ItemKind::Gems, 4860, 54, 4860},
                 {ItemKind::Gold, 1234, 10, 1234},
                 {ItemKind::Gold, 100'000, 1, 101'234},
                 {ItemKind::Gold, kMoneyCap, 20, kMoneyCap}};
    open();
    // The interface shows the same picture itself, so those are counted first and taken off.
    const std::size_t bars = pictures("farmui/itemicon").size();
    for (const auto& [kind, amount, count, shownAfter] : cases) {
        m_ranch->giveReward(kind, amount, {1900, 500});
        EXPECT_EQ(pictures("farmui/itemicon").size(), bars + count);
        stepSeconds(1.3);
        EXPECT_LT(findPicture("farmui/itemicon")->x(), 1900 - 89);
        stepSeconds(0.8);
        EXPECT_EQ(pictures("farmui/itemicon").size(), bars);
        EXPECT_EQ(kind == ItemKind::Gold ? ui().m_nGold : ui().m_nCash, shownAfter);
    }
    EXPECT_TRUE(findLabel("2,000,000,000"));
}

TEST_F(SceneTest, APurchaseWhileGemsAreInTheAirShowsNeitherADebtNorMoreThanTheBalance) {
    // Balance before, shown during the flight, and at the end. From 0, 50 gems less a price of 10
    // leave 40, but until they land the display must say 0, not -10. At the cap the 50 are
    // swallowed, and only the price shows.
    const std::array<int, 3> cases[] = {{0, 0, 40}, {kMoneyCap, kMoneyCap - 10, kMoneyCap - 10}};
    for (const auto& [before, meanwhile, after] : cases) {
        g_GData->m_nCash = before;
        // Other balances of 1 keep a label "0" from being found for gold or rubies.
        g_GData->m_nGold = g_GData->m_nRuby = 1;
        // The drink bought in the first round would otherwise still be running in the second.
        g_GData->m_aBuffOn = {};
        open();
        m_ranch->giveReward(ItemKind::Gems, 50, screenCentre());
        tap(ui().m_pShopHouse);
        ASSERT_TRUE(opens(m_ranch->m_pShop));
        tap(m_ranch->m_pShop->m_aBuyBtn[Drink::Experience]);
        EXPECT_TRUE(findLabel(withCommas(meanwhile)));
        EXPECT_FALSE(findLabel("-10"));
        stepSeconds(2);
        EXPECT_EQ(g_GData->m_nCash, after);
        EXPECT_EQ(ui().m_nCash, after);
    }
}

TEST_F(SceneTest, GoldThatTheCapSwallowedIsNotCountedAfterAnUpgrade) {
    g_GData->m_nGold = kMoneyCap;
    open();
    // These 30 are lost to the cap but still fly. When they land, the display must not count them
    // on top of what the upgrade left.
    m_ranch->giveReward(ItemKind::Gold, 30, screenCentre());
    m_ranch->m_pEggLab->eggUpgradeEnd();
    stepSeconds(2);
    EXPECT_LT(g_GData->m_nGold, kMoneyCap);
    EXPECT_EQ(ui().m_nGold, g_GData->m_nGold);
}

TEST_F(SceneTest, ACreaturesGoldGrowsWithRankAndLevel) {
    // Level, rank and the gold that drops. Level 2 lifts rank 1 from 7 to 8, and level 10 lifts
    // rank 72 from 495 to 1163.
    const std::array<int, 3> cases[] = {{1, 1, 7}, {1, 2, 8}, {1, 10, 19}, {1, 72, 495}, {2, 1, 8}, {10, 72, 1163}};
    for (const auto& [level, rank, gold] : cases) {
        g_GData->m_nLv = level;
        g_GData->m_nGold = 0;
        open();
        monsters().dropItem({}, {}, rank);
        EXPECT_EQ(g_GData->m_nGold, gold);
    }
}

TEST_F(SceneTest, AScreenshotIsSharedAndBlocksTouchesUntilItIsTaken) {
    open();
    m_ranch->shareScreenShot();
    tap(ui().m_pHatchBtn);
    EXPECT_EQ(monsters().getHatchEggCount(), 0);
    const auto shared = std::ranges::find(host().events(), "shareScreenShot", &platform::HostEvent::subject);
    ASSERT_NE(shared, host().events().end());
    EXPECT_TRUE(shared->argument.ends_with("screenshot.png"));
    // A result of 0 shows that the file was really written, and the test leaves nothing behind.
    EXPECT_EQ(std::remove(shared->argument.c_str()), 0);
    tap(ui().m_pHatchBtn);
    EXPECT_EQ(monsters().getHatchEggCount(), 1);
}

} // namespace
