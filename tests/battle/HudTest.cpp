/*
 * Plays real battles and reads the heads-up display back from the scene: its labels, pictures,
 * sounds and sprite positions. State is put into g_GData before startBattle, because the battle
 * picks up drinks, gym levels and the team as it opens. After that a test either writes the battle
 * data and calls one HUD method, or steps time forward and looks at what has appeared.
 */
#include "BattleTest.h"

#include "ui/Screen.h"
#include "ui/Sheets.h"

#include <algorithm>

using namespace engine;

namespace {

using HudTest = BattleTest;

TEST_F(HudTest, TheClockTheSpeedAndOnlyTheRunningDrinksAreShown) {
    g_GData->buyShopBuff(Drink::Experience);
    startBattle();
    const Sprite& drink = *findPicture("potion/");
    EXPECT_EQ(drink.texture()->path, "potion/potion_3.png");
    EXPECT_EQ(pictures("potion/").size(), 1u);
    // The first place, beside the gold bar, though it is the third drink.
    EXPECT_EQ(drink.position(), hud().m_aItemBar[ItemKind::Gold]->position() - Vec2(40, 0));

    // The text is whole minutes and whole seconds, cut rather than rounded: 59.9 stays at 59, and
    // 754 is 12 * 60 + 34. There is no hours field, so 6000 seconds widens the minutes to 100.
    const std::pair<float, const char*> clocks[] = {
        {0, "00 : 00"}, {59.9f, "00 : 59"}, {754, "12 : 34"}, {3600, "60 : 00"}, {6000, "100 : 00"}};
    for (const auto& [seconds, text] : clocks) {
        data().m_pStage->m_fTime = seconds;
        hud().set_TimeLabel();
        EXPECT_EQ(hud().m_pTimeLabel->text(), text) << seconds;
    }

    EXPECT_EQ(hud().m_pX2Label->text(), "x1");
    tap(hud().m_pX2Btn);
    EXPECT_EQ(hud().m_pX2Label->text(), "x2");
    EXPECT_EQ(hud().m_pX2Label->color(), kYellow);
}

TEST_F(HudTest, TheTeamsBonusesRiseOverItAfterTheWalkIn) {
    // Both of 100 attack and 300 hit points; only the first has a gym level.
    setTeam({creatureId(2, CreatureType::Agility, 1), creatureId(2, CreatureType::Health, 1)});
    // Three gym levels add 3 to the attack of 100 and the drink adds 20, hence "Power +23" for the
    // first member and "Power +20" for the second. The same levels give 9 of 300 hit points and 15
    // thousandths of chance, shown as 1.5%.
    g_GData->m_aTypeLv[CreatureType::Agility] = 3;
    g_GData->buyShopBuff(Drink::Power);
    startBattle();
    stepSeconds(2);
    EXPECT_FALSE(findLabel("Power +23"));
    stepSeconds(0.5);
    std::vector<std::string> shown = texts();
    // Other labels are on screen too, so only texts holding " +" are kept. Sorting then makes the
    // comparison independent of the order in which they were created.
    std::erase_if(shown, [](const std::string& text) { return text.find(" +") == std::string::npos; });
    std::ranges::sort(shown);
    EXPECT_EQ(shown, (std::vector<std::string>{"Chance +1.5%", "MaxHp +9", "Power +20", "Power +23"}));
    // Four labels rise, but the sound is played once for all of them.
    EXPECT_EQ(timesPlayed(sfx::kBuff), 1);
}

TEST_F(HudTest, AKillsCoinsShowItsDigitsAndTheFirstCarriesTheWholeDrop) {
    startBattle();
    const Sprite& enemy = *actors().m_aMonster[Side::Enemy][1];
    // Each decimal digit gives that many coins, larger for higher places. 1205 makes five of scale
    // 1 for the units, none for the tens, two of 2 for the hundreds and one of 2.5 for the
    // thousands.
    const struct {
        int type, count;
        std::vector<float> scales;
    } drops[] = {{ItemKind::Gold, 1205, {1, 1, 1, 1, 1, 2, 2, 2.5f}},
                 {ItemKind::Gold, 100, {2}},
                 {ItemKind::Gems, 3, {1, 1, 1}}};
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.count);
        // Coins of the previous drop may still be flying, as only 0.2 seconds pass between drops,
        // so the new ones are found by leaving out the icons that were there before.
        const std::vector<Sprite*> before = pictures("farmui/itemicon");
        *data().m_pDropItem = {drop.type, drop.count};
        hud().action_DropItem(&enemy);
        std::vector<Sprite*> coins = pictures("farmui/itemicon");
        std::erase_if(coins, [&](Sprite* coin) { return std::ranges::find(before, coin) != before.end(); });
        std::vector<float> scales;
        std::vector<int> carried;
        for (const Sprite* coin : coins) {
            scales.push_back(coin->scaleX());
            carried.push_back(coin->tag());
            // The first coin made, of the lowest digit, carries it.
            if (coin->tag() != 0) {
                EXPECT_EQ(coin->scaleX(), drop.scales.front());
            }
            EXPECT_EQ(coin->textureRect().x, kItemIconCell.width * static_cast<float>(drop.type));
        }
        std::ranges::sort(scales);
        EXPECT_EQ(scales, drop.scales);
        // A coin's tag is the amount it brings. One coin has the whole drop and the rest have 0,
        // so the total can't be counted twice.
        EXPECT_EQ(std::ranges::count(carried, drop.count), 1);
        EXPECT_EQ(std::ranges::count(carried, 0), std::ssize(carried) - 1);
        stepSeconds(0.2);
    }
    // The totals are read only after the coins have had time to land: 1205 + 100 gold and 3 gems.
    stepSeconds(1.4);
    EXPECT_EQ(hud().m_aItemLabel[ItemKind::Gold]->text(), "1,305");
    EXPECT_EQ(hud().m_aItemLabel[ItemKind::Gems]->text(), "3");
    // The carrying coin flies the middle way, three bounces of 90, 60 and 30 to the left.
    EXPECT_NEAR(findLabel("+1205")->x(), enemy.x() - 1.25f * 180, 0.5);
}

} // namespace
