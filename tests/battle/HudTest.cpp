#include "BattleTest.h"

#include "ui/Screen.h"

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
    g_GData->m_aTypeLv[CreatureType::Agility] = 3;
    g_GData->buyShopBuff(Drink::Power);
    startBattle();
    stepSeconds(2);
    EXPECT_FALSE(findLabel("Power +23"));
    stepSeconds(0.5);
    std::vector<std::string> shown = texts();
    std::erase_if(shown, [](const std::string& text) { return text.find(" +") == std::string::npos; });
    std::ranges::sort(shown);
    EXPECT_EQ(shown, (std::vector<std::string>{"Chance +1.5%", "MaxHp +9", "Power +20", "Power +23"}));
    EXPECT_EQ(timesPlayed(sfx::kBuff), 1);
}

} // namespace
