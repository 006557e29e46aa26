/*
 * Plays the ranch's toasts and pop-ups, the level-up show on the ranch and after a battle, and the
 * options. Tests open a layer through its button or the scene's own method, step the game's time,
 * and then look for labels, sounds, opened links and saved values. Much depends on timing: a touch
 * that comes too early, twice or on a closing layer must not pay, close or play anything more.
 * Loops that need a fresh save call newGame again, which boots the game anew.
 */
#include "MenuTest.h"
#include "battle/BattleResultLayer.h"
#include "battle/BattleScene.h"
#include "core/TeamSave.h"
#include "menus/LvUpLayer.h"
#include "menus/MenuWidgets.h"
#include "menus/NewPopupLayer.h"
#include "menus/OptLayer.h"

using namespace engine;
using platform::VideoOutcome;

namespace {

using ToastTest = MenuTest;
using PopupTest = MenuTest;
using LevelUpTest = MenuTest;
using OptionsTest = MenuTest;

TEST_F(ToastTest, ToastsShowTheirTextAndRemoveThemselves) {
    enterRanch();
    // The pile grows at 10 and at 15 eggs; 9 and 14 are the last counts before each step.
    for (const auto& [eggs, pile] : {std::pair{9, 1u}, {10, 2u}, {14, 2u}, {15, 3u}}) {
        popup().eggGetPopup(eggs);
        // Both toasts run at once, so neither may remove or replace the other.
        popup().warningPopup(Warning::RanchFull);
        stepSeconds(1.5);
        EXPECT_TRUE(findLabel(format("You earned %d Eggs.", eggs)));
        EXPECT_EQ(pictures("popup/getegg").size(), pile);
        EXPECT_TRUE(findLabel("There is not enough space in the ranch."));
        // The toasts are still up after 1.5 seconds and must be gone after 1.7.
        stepSeconds(0.2);
        EXPECT_TRUE(popup().children().empty());
    }

    // Toasts take their words when they are made, so the new language shows without rebuilding the
    // ranch.
    applyLanguage(Language::Korean);
    popup().eggGetPopup(15);
    popup().warningPopup(Warning::RanchFull);
    EXPECT_TRUE(findLabel("알 15개를 획득하였습니다."));
    EXPECT_TRUE(findLabel("목장에 공간이 부족합니다."));
}

TEST_F(PopupTest, LikingPaysOnceAndItsToastLeavesTheNextPopupAlive) {
    enterRanch();
    m_ranch->openFacebookPopup();
    settle();
    // The position is copied so that the second tap lands on the same spot while the pop-up is
    // already closing. Paying twice would give 30 eggs.
    const Vec2 like = popup().m_aFacebookBtn[OfferButton::Accept]->screenPosition();
    tap(like);
    tap(like);
    // Waits no longer than needed: the toast must still be on screen when the back key brings up
    // the quit question, so that its removal happens under that pop-up.
    ASSERT_TRUE(stepUntil([this] { return isRanchFree(); }));
    back();
    settle();
    ASSERT_TRUE(findLabel("You earned 15 Eggs.") && findLabel("Are you sure to quit?"));
    EXPECT_EQ(flushed(SaveKey::EggCount), kEggs + 15);
    EXPECT_EQ(openedLinks(), std::vector<std::string>{links::kSocial});

    back();
    settle();
    EXPECT_TRUE(isRanchFree());
}

TEST_F(PopupTest, OnlyLaterLeavesAnOfferOpen) {
    for (const int answer : {OfferButton::Later, OfferButton::Accept, OfferButton::Close}) {
        // Starts over, because an answer other than Later is saved and would carry into the next
        // round.
        newGame();
        g_GData->m_bReviewDone = false;
        enterRanch();
        m_ranch->openReviewPopup();
        settle();
        tap(answer == OfferButton::Close ? popup().m_pReviewClose : popup().m_aReviewBtn[answer]);
        settle();
        // Accepting and closing both settle the offer for good; Later leaves the flag unset.
        EXPECT_EQ(flushed(SaveKey::ReviewDone), answer != OfferButton::Later);
        EXPECT_EQ(openedLinks(),
                  answer == OfferButton::Accept ? std::vector<std::string>{links::kStore} : std::vector<std::string>{});

        m_ranch->openFacebookPopup();
        settle();
        tap(answer == OfferButton::Close ? popup().m_pFacebookClose : popup().m_aFacebookBtn[answer]);
        settle();
        EXPECT_EQ(flushed(SaveKey::FacebookDone), answer != OfferButton::Later);
        // Closing settles this offer too, but without the 15 eggs.
        EXPECT_EQ(g_GData->m_nEggCount, kEggs + (answer == OfferButton::Accept ? 15 : 0));
        EXPECT_TRUE(isRanchFree());
    }
}

TEST_F(PopupTest, TheEventItemFliesOnUntilItsVideoIsWatched) {
    g_GData->m_nLv = 12;
    enterRanch();
    m_ranch->m_bEvent = true;
    ui().setEvent(ItemKind::Gold);
    stepSeconds(20);
    // The watched video comes last, because it removes the item that the other rounds tap again.
    for (const auto outcome :
         {VideoOutcome::Skipped, VideoOutcome::None, VideoOutcome::Unreachable, VideoOutcome::Watched}) {
        // Checked at the start of a round, so it also proves that the outcome before it paid
        // nothing.
        expectBalances({});
        host().setVideoOutcome(outcome);
        tap(ui().m_pEvent);
        settle();
        ASSERT_TRUE(findLabel("You earn 70,000 Golds."));
        tap(popup().m_pEventBtn);
        stepSeconds(1);
        // A skipped video fails silently; the notice is kept for videos that could not be shown.
        EXPECT_EQ(showsText("try again later"), outcome == VideoOutcome::None || outcome == VideoOutcome::Unreachable);
        EXPECT_TRUE(isRanchFree());
        ASSERT_EQ(ui().m_pEvent == nullptr, outcome == VideoOutcome::Watched);
        // An item that is left must still have its actions running, or it would hang still in the
        // air.
        EXPECT_TRUE(!ui().m_pEvent || ui().m_pEvent->hasActions());
    }
    expectBalances({.gold = 70'000});
}

TEST_F(PopupTest, TheCrossDeclinesAnEventAndShowsTheNextWaitingFind) {
    enterRanch();
    m_ranch->m_bEvent = true;
    ui().setEvent(ItemKind::Gems);
    stepSeconds(20);
    tap(ui().m_pEvent);
    settle();
    // The find arrives while the event's pop-up is open, so it has to wait until the cross closes
    // that one.
    m_ranch->openNewPopup(creatureId(2, CreatureType::Health, 1));
    tap(popup().m_pEventClose);
    stepSeconds(1);
    EXPECT_TRUE(findPicture("monster/m_2_3_1"));
    tap(m_ranch->m_pNewPopup->m_pBackBtn);
    expectBalances({});
    EXPECT_TRUE(isRanchFree());
}

TEST_F(PopupTest, TheUpdateGiftWaitsForItsButton) {
    g_GData->m_fDataVer = 1.12f;
    enterRanch();
    EXPECT_FALSE(popup().m_bTouch);
    stepSeconds(1.5);
    // The back key must not dismiss the gift, or its 200 eggs would be lost.
    back();
    settle();
    ASSERT_TRUE(findLabel("You earn 200 Eggs."));
    tap(popup().m_pUpdateBtn);
    settle();
    EXPECT_EQ(flushed(SaveKey::EggCount), kEggs + 200);
    EXPECT_TRUE(isRanchFree());
}

TEST_F(PopupTest, TheGameEndsOnlyOnYes) {
    enterRanch();
    for (const char* answer : {"No", "Yes"}) {
        // In the second round this shows that No did not end the game.
        EXPECT_FALSE(host().runtime().hasEnded());
        back();
        settle();
        tap(findLabel(answer));
        settle();
    }
    EXPECT_TRUE(host().runtime().hasEnded());
}

TEST_F(LevelUpTest, ATouchClosesItOnlyAfterTheShow) {
    g_GData->m_nLv = 2;
    enterRanch();
    const LvUpLayer& show = *m_ranch->m_pLvUp;
    // The same layer is played twice, so the first show must leave nothing behind. The level stays
    // 2, which is why both rounds expect the same values.
    for (int round = 1; round <= 2; ++round) {
        m_ranch->openLvUp();
        stepSeconds(3);
        EXPECT_EQ(show.m_aValueLabel[0]->opacity(), 0);
        stepSeconds(1.7);
        // Comes about 4.7 seconds in, just before the show accepts touches, and must be ignored;
        // the same tap 0.3 seconds later closes it.
        tap({100, 100});
        stepSeconds(0.3);
        ASSERT_TRUE(show.isVisible());
        EXPECT_EQ(show.m_aValueLabel[0]->text() + show.m_aValueLabel[1]->text() + show.m_aValueLabel[2]->text(),
                  "14s615%");
        // The count runs on over both rounds, so one sound per show makes it equal the round.
        EXPECT_EQ(timesPlayed(sfx::kLevelUp2), round);
        tap({100, 100});
        settle();
        EXPECT_TRUE(isRanchFree());
    }
}

TEST_F(LevelUpTest, ClosingItEarlyStopsTheShow) {
    enterRanch();
    const LvUpLayer& show = *m_ranch->m_pLvUp;
    // Before the curtain is up, and halfway through the show.
    for (const int frames : {2, 120}) {
        clearEvents();
        m_ranch->openLvUp();
        step(frames);
        m_ranch->closeLvUp();
        // Longer than the whole show, so a step left running after the close would still play its
        // sound or enable touches.
        stepSeconds(6);
        EXPECT_EQ(timesPlayed(sfx::kLevelUp2), 0) << frames;
        EXPECT_FALSE(show.m_bTouch) << frames;
        EXPECT_FALSE(show.isVisible()) << frames;
        EXPECT_TRUE(isRanchFree()) << frames;
    }
}

class BattleLevelUpTest : public MenuTest {
protected:
    /// Wins the first round one point short of the next level, and stops as the show starts, or
    /// earlier, as the dim starts to fall.
    void winALevel(bool beforeTheShow = false) {
        saveTeamSlot(0, creatureId(kBookKindCount - 1, CreatureType::Attack, 2));
        // One point short, so that winning the first round is sure to raise the level.
        g_GData->m_nExp = LvDBClass::getMaxExp(g_GData->m_nLv) - 1;
        m_result = enter<BattleScene>()->m_pResultLayer;
        // The dim falls before the show appears, so waiting for it stops at an earlier moment. The
        // cast gives both branches one type.
        const Node* started = beforeTheShow ? static_cast<const Node*>(m_result->m_pBlack) : m_result->m_pLvUp;
        ASSERT_TRUE(stepUntil([started] { return started->isVisible(); }, 120));
        clearEvents();
    }

    const LvUpLayer& show() const { return *m_result->m_pLvUp; }

    BattleResultLayer* m_result = nullptr;
};

TEST_F(BattleLevelUpTest, ItWaitsForATouchOrTheBackKeyAndThenGivesWayToTheButtons) {
    for (const bool byKey : {false, true}) {
        newGame();
        // A fatal assertion in a helper leaves just the helper, so without this wrapper the test
        // would go on with a null or stale result layer.
        ASSERT_NO_FATAL_FAILURE(winALevel());
        const auto dismiss = [&] { byKey ? back() : tap({100, 100}); };
        dismiss();
        // The first dismissal came too early to count, and ten seconds show that without auto
        // retry the layer does not close by itself.
        stepSeconds(10);
        ASSERT_TRUE(show().isVisible());
        EXPECT_EQ(show().m_pLvLabel->text(), "21");
        dismiss();
        // Touches are off at once, before the layer has faded, so a second one cannot close it
        // again.
        EXPECT_FALSE(show().m_bTouch);
        EXPECT_TRUE(stepUntil([this] { return m_result->m_bBtn; }, 5));
        EXPECT_FALSE(show().isVisible());
    }
}

TEST_F(BattleLevelUpTest, UnderAutoRetryItClosesItselfAndTheRunGoesOn) {
    g_GData->m_bAutoRetryReq = true;
    ASSERT_NO_FATAL_FAILURE(winALevel());
    // Nobody touches the screen here: the show is still up after 4.7 seconds and has closed itself
    // by 5.0.
    stepSeconds(4.7);
    EXPECT_TRUE(show().isVisible());
    stepSeconds(0.3);
    EXPECT_FALSE(show().isVisible());
    EXPECT_FALSE(show().m_bTouch);
    // The count reaching 2 shows that the next battle has begun.
    EXPECT_TRUE(stepUntil([] { return g_GData->m_nAutoRetryCount == 2; }));
}

TEST_F(BattleLevelUpTest, ClosingItEarlyStopsTheShow) {
    for (const bool beforeTheShow : {false, true}) {
        newGame();
        ASSERT_NO_FATAL_FAILURE(winALevel(beforeTheShow));
        m_result->closeLvUp();
        stepSeconds(6);
        EXPECT_EQ(timesPlayed(sfx::kLevelUp2), 0) << beforeTheShow;
        EXPECT_FALSE(show().m_bTouch) << beforeTheShow;
        EXPECT_FALSE(show().isVisible()) << beforeTheShow;
    }
}

TEST_F(OptionsTest, OptionsActAtOnceAndAreSavedByEitherWayOfClosing) {
    open(&FarmUiClass::m_pOptBtn);
    const OptLayer& options = *m_ranch->m_pOpt;
    tap(options.m_aMainBtn[GameOption::Music]);
    EXPECT_EQ(host().audio().musicVolume(), 0);
    EXPECT_EQ(options.m_aMainBtn[GameOption::Music]->color(), kDisabledButton);
    tap(findLabel("Homepage"));
    EXPECT_EQ(openedLinks(), std::vector<std::string>{links::kCommunity});
    tap(options.m_pCloseBtn);
    settle();
    // Closing puts the options in the store; the flush makes them visible to flushed.
    store().flush();
    EXPECT_EQ(flushed(SaveKey::Music), 0);

    open(&FarmUiClass::m_pOptBtn);
    tap(options.m_aMainBtn[GameOption::Vibration]);
    back();
    // Loads the save afresh, so the values below come from there and not from memory.
    boot();
    EXPECT_EQ(g_GData->m_aOpt, (std::array{false, true, false}));
}

TEST_F(OptionsTest, ALanguageIsAppliedByTheCloseButtonAndRebuildsTheRanch) {
    open(&FarmUiClass::m_pOptBtn);
    const OptLayer& options = *m_ranch->m_pOpt;
    // The picture's index in its strip: the left edge of the shown part divided by the width of
    // one picture.
    const auto closePicture = [&] { return options.m_pCloseBtn->textureRect().x / options.m_pCloseBtn->width(); };
    tap(findLabel("Language"));
    tap(findLabel("한국어"));
    // Choosing another language turns the button into the one that applies it; choosing the
    // current one turns it back into a plain return to the main page.
    EXPECT_EQ(closePicture(), int{ClosePicture::Close});
    tap(findLabel("English"));
    EXPECT_EQ(closePicture(), int{ClosePicture::Back});
    tap(options.m_pCloseBtn);
    EXPECT_TRUE(findLabel("ver 1.13"));
    EXPECT_EQ(g_GData->m_aOpt, (std::array{true, true, true})) << "the main page's buttons lie under the choices";

    tap(findLabel("Language"));
    tap(findLabel("한국어"));
    // A choice alone saves nothing; the close button does.
    EXPECT_EQ(flushed(SaveKey::Language), Language::English);
    tap(options.m_pCloseBtn);
    EXPECT_EQ(flushed(SaveKey::Language), Language::Korean);
    stepSeconds(2);
    // The ranch has been rebuilt, so the old pointer and the options reference are dead. open
    // would use the stale pointer, as it finds a ranch already entered.
    m_ranch = find<FarmScene>();
    open(&FarmUiClass::m_pQuestBtn);
    EXPECT_TRUE(showsText("골드 획득하기"));
    EXPECT_FALSE(findLabel("Quest"));
}

} // namespace
