#include "MenuTest.h"
#include "menus/BookLayer.h"
#include "menus/NewPopupLayer.h"
#include "menus/QuestLayer.h"

using namespace engine;

namespace {

class BookTest : public MenuTest {
protected:
    BookLayer& book() const { return *m_ranch->m_pBook; }
    Sprite* box(int line) const { return book().list().m_pBoxBatch->at(line); }
};

class QuestTest : public MenuTest {
protected:
    QuestInLayer& list() const { return m_ranch->m_pQuest->list(); }
    Sprite* button(int quest) const { return list().m_pBtnBatch->at(quest); }
};

TEST_F(BookTest, BoxesShowHowFarEachLineHasCome) {
    // The four lines of kind 0, with three stages each: 0 is not found, 1 found, 2 rewarded.
    // Nothing found gives a black creature and a question mark, one find is enough for plain
    // white, a full line shows the gem mark and a paid one the star.
    g_GData->m_aBook[0] = {{{0, 0, 0}, {0, 0, 1}, {1, 1, 1}, {2, 2, 2}}};
    open(&FarmUiClass::m_pBookBtn);
    const BookInLayer& list = book().list();
    for (int line = 0; line < kTypeCount; ++line) {
        EXPECT_EQ(list.m_aMonster[line]->color(), line == 0 ? kBlack : kWhite);
        EXPECT_EQ(list.m_pQMarkBatch->at(line)->isVisible(), line == 0);
        EXPECT_EQ(list.m_pCashMarkBatch->at(line)->isVisible(), line == 2);
        EXPECT_EQ(list.m_pStarMarkBatch->at(line)->isVisible(), line == 3);
    }
}

TEST_F(BookTest, ACompleteLinePaysTenGemsOnce) {
    g_GData->m_aBook[1][2] = {1, 1, 1};
    g_GData->m_aBook[1][3] = {1, 0, 1};
    open(&FarmUiClass::m_pBookBtn);
    tap(box(7));
    EXPECT_EQ(book().m_aStage[1]->color(), kBlack);
    expectRefused(book().m_pRewardBtn);
    tap(book().m_pCloseBtn);

    tap(box(6));
    // A kind spans three ranks: kind 1 covers 3 * 1 + 1 = 4 to 6.
    EXPECT_TRUE(findLabel("Rank 4") && findLabel("Rank 6"));
    tap(book().m_pRewardBtn);
    EXPECT_TRUE(findLabel("Got"));
    expectRefused(book().m_pRewardBtn);
    expectBalances({.gems = 10});
    // The payment is recorded in the line's last stage, which is what keeps a later visit from
    // paying again.
    EXPECT_EQ(flushed(saveKey(SaveKey::Book, {1, 2, 2})), BookFlag::Rewarded);
    EXPECT_EQ(flushed(saveKey(SaveKey::QuestCount, {QuestKind::EarnGems})), 10);

    // The first tap leaves the line for the list, the second closes the book.
    tap(book().m_pCloseBtn);
    EXPECT_TRUE(book().list().m_pStarMarkBatch->at(6)->isShown());
    tap(book().m_pCloseBtn);
    settle();
    EXPECT_TRUE(isRanchFree());
}

TEST_F(BookTest, ADragOfTenCancelsAPress) {
    open(&FarmUiClass::m_pBookBtn);
    // Ten units either way turn a press into a scroll, while 9.9 is still a tap. That one goes
    // last because it leaves the line's page open.
    for (const float distance : {10.0f, -10.0f, 9.9f}) {
        const Vec2 at = box(5)->screenPosition();
        drag(at, at + Vec2{0, distance}, 1);
        stepSeconds(2);
        EXPECT_EQ(book().m_bMonInfo, distance == 9.9f) << distance;
        EXPECT_FLOAT_EQ(box(5)->scaleX(), 1);
    }
}

TEST_F(BookTest, TheListCoastsBouncesAndAnswersOnlyInsideItsView) {
    open(&FarmUiClass::m_pBookBtn);
    const ScrollView& view = *book().m_pScroll;
    const Vec2 middle = view.screenBox().centre();
    tap({box(0)->screenPosition().x, view.y() - 20}); // A clipped box lies here.
    EXPECT_FALSE(book().m_bMonInfo);

    // The offset equals topOffset at the first line and 0 at the last. This drag pulls the list
    // past its start, and it must spring back.
    drag(middle, middle - Vec2{0, 200});
    EXPECT_LT(view.offset(), view.topOffset());
    stepSeconds(2);
    EXPECT_FLOAT_EQ(view.offset(), view.topOffset());

    drag(middle - Vec2{0, 250}, middle + Vec2{0, 250}, 4);
    stepSeconds(3);
    EXPECT_FLOAT_EQ(view.offset(), 0);
    tap(box(47));
    // 47 = 11 * 4 + 3, and kind 11 ends at rank 3 * 11 + 3 = 36.
    EXPECT_EQ(book().m_nMonInfo, 47);
    EXPECT_TRUE(findLabel("Rank 36"));
}

TEST_F(BookTest, ALineLeftOpenIsRefreshedOrGivesWayToANewCreaturesLine) {
    open(&FarmUiClass::m_pBookBtn);
    tap(box(0));
    back();
    settle();
    // One of the open line's three stages is found while the book is closed, so two question marks
    // must remain on reopening.
    g_GData->bookCheck(creatureId(0, 0, 1));
    open(&FarmUiClass::m_pBookBtn);
    EXPECT_EQ(pictures("book/qmark").size(), 2u);
    back();
    settle();

    constexpr int kFind = creatureId(3, 0, 1);
    g_GData->bookCheck(kFind);
    m_ranch->openNewPopup(kFind);
    settle();
    // Names are numbered like the lines: 3 * 4 + 0 = 12.
    EXPECT_TRUE(findLabel(MonsterDBClass::name(12)));
    tap(m_ranch->m_pNewPopup->m_pInfoBtn);
    stepSeconds(1);
    EXPECT_EQ(pictures("monster/m_3_0_").size(), 3u);
    // The line left open earlier must be gone, not lie under the new one.
    EXPECT_TRUE(pictures("monster/m_0_0_").empty());
    EXPECT_EQ(pictures("book/qmark").size(), 2u);
}

TEST_F(QuestTest, RowsWordTheirProgressByKind) {
    // The goal at this level, 1,728,000,000, still fits a 32-bit int.
    g_GData->m_aQuestLv[QuestKind::EarnGold] = 119;
    g_GData->m_aQuestCount[QuestKind::EarnGold] = 1234;
    g_GData->m_aQuestLv[QuestKind::ClearArea] = 9;
    // A level equal to levelCount means that no step is left: the row reads Complete and refuses a
    // claim, however high its count.
    g_GData->m_aQuestLv[QuestKind::Merge] = QuestDBClass::levelCount(QuestKind::Merge);
    g_GData->m_aQuestCount[QuestKind::Merge] = kMoneyCap;
    open(&FarmUiClass::m_pQuestBtn);

    const std::pair<int, const char*> starts[]{{QuestKind::EarnGold, "1,234 / 1,728,000,000"},
                                               {QuestKind::Merge, "Complete"},
                                               {QuestKind::EggGrade, "Rank.2 Research"},
                                               {QuestKind::GymLevel, "Lv 1"},
                                               {QuestKind::ClearArea, "Hard Forest"}};
    for (const auto& [quest, start] : starts)
        EXPECT_TRUE(list().m_aProgressLabel[quest]->text().starts_with(start)) << start;
    EXPECT_EQ(list().m_aNameLabel[QuestKind::Merge]->text(), "Synthesize Pebblekin 200 Step");
    EXPECT_EQ(list().m_aBtnLabel[QuestKind::Merge]->text(), "Got");
    expectRefused(button(QuestKind::Merge));
    // Refused for another reason than the row above: 1,234 is short of the goal.
    expectRefused(button(QuestKind::EarnGold));
}

TEST_F(QuestTest, AClaimPaysOnceAndCountsForTheQuestOfItsCurrency) {
    g_GData->m_aQuestCount[QuestKind::EarnGold] = 1000;
    g_GData->m_aQuestCount[QuestKind::EarnGems] = 10;
    open(&FarmUiClass::m_pQuestBtn);
    const Vec2 at = button(QuestKind::EarnGold)->screenPosition();
    // Starts on a button that could be claimed, but moves 20 units, so it scrolls and pays
    // nothing.
    drag(at, at - Vec2{0, 20});
    expectBalances({});

    tap(button(QuestKind::EarnGold));
    // The claim has raised the level, and the same 1,000 gold does not reach the next goal.
    expectRefused(button(QuestKind::EarnGold));
    expectBalances({.gems = 10});

    tap(button(QuestKind::EarnGems)); // Those ten gems have completed it.
    expectBalances({.gold = 100, .gems = 10});
    // A claim does not reset the count: 1,000 plus the 100 gold just paid.
    EXPECT_EQ(flushed(saveKey(SaveKey::QuestCount, {QuestKind::EarnGold})), 1100);
    EXPECT_EQ(flushed(saveKey(SaveKey::QuestLevel, {QuestKind::EarnGems})), 1);

    tap(m_ranch->m_pQuest->m_pCloseBtn);
    settle();
    EXPECT_TRUE(isRanchFree());
}

} // namespace
