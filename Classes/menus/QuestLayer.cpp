/*
 * Shows the quest list in a window and pays out a reached goal: the reward drops, counts towards
 * the earning quests, and the list and the quest mark are refreshed after the claim.
 */
#include "menus/QuestLayer.h"

#include "menus/MenuWidgets.h"
#include "ranch/FarmScene.h"
#include "ui/Ui.h"

using namespace engine;

void QuestLayer::initImg() {
    const auto [x, y] = screenCentre();
    m_pWin = add(sprite("quest/questwin.png"), {.at = {x, y}});
    addHeading(Text::Quest, {x, y + 250}, {380, 20}, [this] { ranch().closeQuest(); });
    addList(QuestInLayer::create(), {x - 350, y - m_pWin->width() / 2 + 200, 800, 500});
}

void QuestLayer::getQuestReward(int quest, Vec2 from) {
    if (!g_GData->isQuestRewardReady(quest))
        return;
    // Read before the claim below, so that the payout belongs to the level being claimed.
    const auto record = QuestDBClass::getQuest(quest, g_GData->m_aQuestLv[quest]);
    const bool paysGold = record->m_nRewardType == ItemKind::Gold;
    FarmUiClass& ui = *ranch().m_pUi;
    ui.dropItem(record->m_nRewardType, record->m_nReward, from, {}, RanchZ::MenuDrop, true);
    // A reward other than gold counts as gems.
    ranch().setQuestData(paysGold ? QuestKind::EarnGold : QuestKind::EarnGems, record->m_nReward);
    g_GData->getQuestReward(quest);
    setScrollList();
    ui.setQuestEMark();
    g_Sound->playEff(sfx::kBoxOk);
}
