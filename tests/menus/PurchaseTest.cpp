/*
 * Checks what the ranch's menus sell: egg research, drinks, gym levels and ruby exchanges, after
 * some tests of how their buttons take touches. A test sets the balance to the exact price, or
 * just beside it, opens a menu and taps. Then expectBalances compares memory, save and counters,
 * and expectRefused proves that a grey button does nothing. Many purchases take a moment to
 * finish, so tests tap again or close the menu meanwhile and expect one payment.
 */
#include "MenuTest.h"
#include "menus/EggLabLayer.h"
#include "menus/GymLayer.h"
#include "menus/RubyLayer.h"
#include "menus/ShopLayer.h"

using namespace engine;
using platform::VideoOutcome;

namespace {

using MenuFrameTest = MenuTest;
using EggLabTest = MenuTest;
using ShopTest = MenuTest;
using GymTest = MenuTest;
using RubyTest = MenuTest;

TEST_F(MenuFrameTest, AButtonActsOnlyWhenItsOwnFingerIsLiftedInsideIt) {
    open(&FarmUiClass::m_pEggLabHouse);
    const Sprite* button = m_ranch->m_pEggLab->m_pBackBtn;
    // One unit beyond the right edge, so outside - {1, 0} further down lies exactly on it.
    const Vec2 outside = button->position() + Vec2{button->width() / 2 + 1, 0};

    press(button);
    settle();
    EXPECT_FLOAT_EQ(button->scaleX(), 1.1f);
    // A second finger taps the held button, which belongs to the first, so it must not act.
    tap(button, 1);
    lift(outside);
    press(button);
    cancelTouch();
    settle();
    EXPECT_FLOAT_EQ(button->scaleX(), 1);
    EXPECT_TRUE(m_ranch->m_pEggLab->isVisible());

    press(button);
    moveFinger(outside);
    // The finger has left the button and come back: where it is lifted decides, not its path.
    lift(outside - Vec2{1, 0});
    settle();
    EXPECT_TRUE(isRanchFree());
}

TEST_F(MenuFrameTest, AButtonInABoxIsHitAtItsOwnSizeWithItsEdges) {
    // Enough for four levels (10 + 20 + 30 + 40), so a total of two proves that two lifts were
    // refused and not merely unaffordable.
    g_GData->m_nCash = 100;
    open(&FarmUiClass::m_pGymHouse);
    const Sprite* button = m_ranch->m_pGym->m_aLvUpBtn[CreatureType::Attack];
    // The button sits in a box, so its place on screen is needed rather than its position within
    // its parent.
    const Vec2 centre = button->screenPosition();
    const Vec2 half{button->width() / 2, button->height() / 2};
    // Only the two lifts on the edge act.
    for (const Vec2 lifted : {centre + half + Vec2{1, 0}, centre - half - Vec2{0, 1}, centre + half, centre - half}) {
        press(centre);
        lift(lifted);
        settle();
    }
    EXPECT_EQ(g_GData->m_aTypeLv[CreatureType::Attack], 2);
}

TEST_F(MenuFrameTest, AMenuClosedUnderAFingerBuysNothingAndStaysInert) {
    g_GData->m_nGold = 5000;
    open(&FarmUiClass::m_pEggLabHouse);
    const Sprite* button = m_ranch->m_pEggLab->m_pUpBtn;
    press(button);
    // The back key closes the menu while the finger is still down. The lift that follows must not
    // buy, and the button must return to its normal size.
    back();
    settle();
    lift(button->position());
    expectBalances({.gold = 5000});
    EXPECT_FLOAT_EQ(button->scaleX(), 1);

    tap(button->position());
    EXPECT_FALSE(m_ranch->m_pEggLab->m_bUpgrade);
}

TEST_F(MenuFrameTest, TheTutorialTakesTheMenusTouches) {
    g_GData->m_nCash = 10;
    open(&FarmUiClass::m_pShopHouse);
    // Set after the menu is open, since the tutorial would otherwise take the tap that opens it.
    g_GData->m_bTutoOn = true;
    tap(m_ranch->m_pShop->m_aBuyBtn[Drink::Power]);
    expectBalances({.gems = 10});
}

// A float has 24 significant bits, so large prices move in steps: 117,488,696 is a multiple of 8
// and 1,756,470,272 of 128. Computing them in double or int would give other prices.
TEST_F(EggLabTest, PricesAreRoundedToSinglePrecision) {
    const std::pair<int, int> prices[]{{0, 1000},         {2, 3000},         {3, 13'700},       {12, 1'017'800},
                                       {33, 117'488'696}, {36, 180'267'392}, {37, 180'436'400}, {58, 1'756'470'272}};
    for (const auto& [grade, price] : prices) {
        g_GData->m_nEggGrade = grade;
        EXPECT_EQ(EggLabLayer::getUpPrice(), price) << grade;
    }
}

TEST_F(EggLabTest, AnUpgradeIsPaidOnceEvenIfTheLabIsClosedMeanwhile) {
    g_GData->m_nGold = 3000;
    open(&FarmUiClass::m_pEggLabHouse);
    EggLabLayer& lab = *m_ranch->m_pEggLab;
    tap(lab.m_pUpBtn);
    // The first upgrade is still running, so this tap and the one on the back button are ignored.
    tap(lab.m_pUpBtn);
    tap(lab.m_pBackBtn);
    EXPECT_TRUE(lab.m_bTouch) << "a running upgrade blocks the buttons";
    // The back key does close the lab, yet the upgrade must finish: 3,000 - 1,000 leaves 2,000 and
    // grade 1.
    back();
    expectBalances({.gold = 2000});
    EXPECT_EQ(flushed(SaveKey::EggGrade), 1);
    // The quest counts ranks, which are one above the grade.
    EXPECT_EQ(flushed(saveKey(SaveKey::QuestCount, {QuestKind::EggGrade})), 2);

    open(&FarmUiClass::m_pEggLabHouse);
    tap(lab.m_pUpBtn); // The exact price is enough.
    expectBalances({});
    EXPECT_EQ(lab.m_pRankLabel->text(), "Rank3");
    expectRefused(lab.m_pUpBtn);
}

TEST_F(EggLabTest, TheLastUpgradeEndsTheLabAndSurvivesARestart) {
    // The last grade that has a price; the upgrade leads to grade 59, shown as Rank60.
    g_GData->m_nEggGrade = 58;
    g_GData->m_nGold = kMoneyCap;
    open(&FarmUiClass::m_pEggLabHouse);
    EXPECT_TRUE(showsText("1,756,470,272"));
    tap(m_ranch->m_pEggLab->m_pUpBtn);
    expectBalances({.gold = kMoneyCap - 1'756'470'272});

    kill();
    boot();
    // Filled up again so that the refusal below comes from the top rank and not from a lack of
    // gold.
    g_GData->m_nGold = kMoneyCap;
    open(&FarmUiClass::m_pEggLabHouse);
    const EggLabLayer& lab = *m_ranch->m_pEggLab;
    EXPECT_EQ(lab.m_pRankLabel->text(), "Rank60");
    EXPECT_EQ(lab.m_pPriceLabel->text(), "Max");
    EXPECT_FALSE(lab.m_pPriceIcon->isVisible());
    expectRefused(lab.m_pUpBtn);
}

TEST_F(ShopTest, AGemDrinkCostsTenAndCountsDown) {
    // Two drinks at ten gems leave 9, one short of a third.
    g_GData->m_nCash = 29;
    open(&FarmUiClass::m_pShopHouse);
    const ShopLayer& shop = *m_ranch->m_pShop;
    tap(shop.m_aBuyBtn[Drink::Power]);
    EXPECT_EQ(shop.m_aTimeLabel[Drink::Power]->text(), "600s");
    expectRefused(shop.m_aBuyBtn[Drink::Power]);
    tap(shop.m_aBuyBtn[Drink::Health]);
    expectBalances({.gems = 9});
    EXPECT_EQ(flushed(saveKey(SaveKey::DrinkOn, {Drink::Health})), 1);
    EXPECT_EQ(flushed(saveKey(SaveKey::QuestCount, {QuestKind::BuyDrink})), 2);
    expectRefused(shop.m_aBuyBtn[Drink::EggTime]);
    // Paid with a video, so it stays available without gems.
    EXPECT_EQ(shop.m_aBuyBtn[Drink::VideoRank]->color(), kWhite);

    // Moves the clock past the drink's whole time instead of stepping through it; the label then
    // gives way to the price.
    host().shiftClock(kDrinkSeconds);
    step(2);
    EXPECT_FALSE(shop.m_aTimeLabel[Drink::Power]->isVisible());
    EXPECT_TRUE(shop.m_aPriceLabel[Drink::Power]->isVisible());
}

TEST_F(ShopTest, OnlyAWatchedVideoGivesTheDrinkAndTheFifthEarnsTheBonus) {
    // One video short of the bonus. Just the watched one counts, so the three failures before it
    // must leave this at 4.
    g_GData->m_nAdsCount = 4;
    open(&FarmUiClass::m_pShopHouse);
    const ShopLayer& shop = *m_ranch->m_pShop;
    expectRefused(shop.m_aBuyBtn[Drink::BonusRank]);

    for (const auto outcome :
         {VideoOutcome::Skipped, VideoOutcome::None, VideoOutcome::Unreachable, VideoOutcome::Watched}) {
        host().setVideoOutcome(outcome);
        tap(shop.m_aBuyBtn[Drink::VideoRank]);
        tap(shop.m_pBackBtn);
        settle();
        EXPECT_TRUE(shop.m_bTouch) << "a pending video blocks the buttons";
        EXPECT_EQ(showsText("try again later"), outcome == VideoOutcome::None || outcome == VideoOutcome::Unreachable);
        EXPECT_EQ(g_GData->m_aBuffOn[Drink::VideoRank], outcome == VideoOutcome::Watched);
        // Lets the notice vanish, or the next round would still find its text.
        stepSeconds(2);
    }
    EXPECT_EQ(shop.m_aPriceLabel[Drink::BonusRank]->text(), "5/5");

    tap(shop.m_aBuyBtn[Drink::BonusRank]);
    EXPECT_EQ(flushed(saveKey(SaveKey::DrinkOn, {Drink::BonusRank})), 1);
    // Taking the bonus uses up the five videos.
    EXPECT_EQ(flushed(SaveKey::AdsCount), 0);
    expectBalances({});
}

TEST_F(GymTest, ALevelIsPaidOnceAndGreysWhatIsNoLongerAffordable) {
    // Level 7 costs 70 gems, the whole balance.
    g_GData->m_aTypeLv[CreatureType::Agility] = 6;
    g_GData->m_nCash = 70;
    open(&FarmUiClass::m_pGymHouse);
    const GymLayer& gym = *m_ranch->m_pGym;
    tap(gym.m_aLvUpBtn[CreatureType::Agility]);
    expectBalances({});
    EXPECT_EQ(flushed(saveKey(SaveKey::GymLevel, {CreatureType::Agility})), 7);
    // The quest takes over the level reached, 7, not the number of purchases.
    EXPECT_EQ(flushed(saveKey(SaveKey::QuestCount, {QuestKind::GymLevel})), 7);
    // The new level's values, those of level 8, and its price of 80 gems.
    for (const char* text : {"Lv7", "7.0%", "3.5%", "8.0%", "4.0%", "x80"})
        EXPECT_TRUE(findLabel(text)) << text;
    expectRefused(gym.m_aLvUpBtn[CreatureType::Attack]);

    tap(gym.m_pBackBtn);
    settle();
    EXPECT_TRUE(isRanchFree());
}

TEST_F(GymTest, TouchesWaitForTheBounceAndTheTutorialsLevelIsFree) {
    g_GData->m_nCash = 100;
    open(&FarmUiClass::m_pGymHouse);
    GymLayer& gym = *m_ranch->m_pGym;
    tap(gym.m_aLvUpBtn[CreatureType::Attack]);
    // Comes while the first purchase still bounces, so it is ignored and just 10 gems are gone.
    tap(gym.m_aLvUpBtn[CreatureType::Health]);
    expectBalances({.gems = 90});

    g_GData->m_bTutoOn = true;
    // Called directly, because the running tutorial keeps taps from the menu. The level rises and
    // the 90 gems stay.
    gym.typeLvUp(CreatureType::Health);
    expectBalances({.gems = 90});
    EXPECT_EQ(g_GData->m_aTypeLv, (std::array{1, 0, 0, 1}));
}

TEST_F(GymTest, TheTopLevelIsTheLastOneThatIsSoldAndARestartKeepsIt) {
    g_GData->m_aTypeLv = {kTopGymLevel, kTopGymLevel - 1, 0, 0};
    // With this much money, the level alone can be the reason for a refusal.
    g_GData->m_nCash = kMoneyCap;
    open(&FarmUiClass::m_pGymHouse);
    GymLayer& gym = *m_ranch->m_pGym;
    const Sprite* top = gym.m_aLvUpBtn[CreatureType::Attack];
    const Sprite* nextToTop = gym.m_aLvUpBtn[CreatureType::Defense];
    EXPECT_EQ(nextToTop->color(), kWhite);
    expectRefused(top);

    tap(nextToTop);
    expectBalances({.gems = kMoneyCap - 999'990});
    EXPECT_EQ(flushed(saveKey(SaveKey::GymLevel, {CreatureType::Defense})), kTopGymLevel);
    EXPECT_TRUE(findLabel(format("Lv%d", kTopGymLevel)));
    expectRefused(nextToTop);
    g_GData->m_bTutoOn = true;
    // Even the tutorial's free level must not go beyond the top; the levels read after the restart
    // confirm it.
    gym.typeLvUp(CreatureType::Attack);
    g_GData->m_bTutoOn = false;
    expectBalances({.gems = kMoneyCap - 999'990});

    kill();
    boot();
    EXPECT_EQ(g_GData->m_aTypeLv, (std::array{kTopGymLevel, kTopGymLevel, 0, 0}));
    EXPECT_EQ(g_GData->m_nCash, kMoneyCap - 999'990);
}

TEST_F(RubyTest, TheTenfoldExchangePaysOnceEvenIfThePanelIsClosedMeanwhile) {
    // One ruby short of two tenfold exchanges, 9,719, so that one leaves 4,859 and the next is
    // refused by a single ruby.
    g_GData->m_nRuby = 2 * 4860 - 1;
    open(&FarmUiClass::m_pRubyBtn);
    const RubyLayer& ruby = *m_ranch->m_pRuby;
    tap(ruby.m_pChangeBtn10);
    // Ignored while the tenfold exchange runs; otherwise another 486 rubies would be gone.
    tap(ruby.m_pChangeBtn);
    back();
    expectBalances({.rubies = 4859});
    // The tenfold exchange gives 110 eggs, ten more than ten single ones without luck.
    EXPECT_EQ(flushed(SaveKey::EggCount), kEggs + 110);
    EXPECT_EQ(flushed(saveKey(SaveKey::QuestCount, {QuestKind::ExchangeRuby})), 10);

    open(&FarmUiClass::m_pRubyBtn);
    expectRefused(ruby.m_pChangeBtn10);
    EXPECT_EQ(ruby.m_pChangeBtn->color(), kWhite);
}

TEST_F(RubyTest, ASingleExchangeGivesTenEggsAndNowAndThenTwenty) {
    constexpr int kExchanges = 60;
    // Exactly enough for all rounds, 29,160 rubies, so a lucky exchange must not cost more.
    g_GData->m_nRuby = kExchanges * 486;
    open(&FarmUiClass::m_pRubyBtn);
    int doubled = 0;
    for (int i = 0; i < kExchanges; ++i) {
        tap(m_ranch->m_pRuby->m_pChangeBtn);
        // Waits for the result to show; the second wait clears it, so the next round cannot read
        // an old text.
        stepSeconds(0.7);
        const bool lucky = showsText("20 Eggs earned!");
        ASSERT_TRUE(lucky || showsText("10 Eggs earned!"));
        doubled += lucky;
        stepSeconds(0.7);
    }
    // Luck is random, so the test sets wide bounds: at least 1 and at most 14 of 60.
    EXPECT_GT(doubled, 0);
    EXPECT_LT(doubled, kExchanges / 4);
    expectBalances({});
    // A lucky round adds ten more: with 5 of them, 10 * 65 = 650 eggs. The quest below still
    // counts 60 exchanges.
    EXPECT_EQ(flushed(SaveKey::EggCount), kEggs + 10 * (kExchanges + doubled));
    EXPECT_EQ(g_GData->m_aQuestCount[QuestKind::ExchangeRuby], kExchanges);
    expectRefused(m_ranch->m_pRuby->m_pChangeBtn);

    tap(m_ranch->m_pRuby->m_pBackBtn);
    settle();
    EXPECT_TRUE(isRanchFree());
}

} // namespace
