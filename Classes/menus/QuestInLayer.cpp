/*
 * Draws a row for each quest and turns a press on its button into a claim. Sprites that share a
 * picture live in one batch, the labels lie beside them in the layer, and the quest's number ties
 * them together as array index and as tag. initImg() builds the rows empty; setBox() fills them
 * from g_GData and can run again whenever that changes. The tag that setRow() leaves on a button's
 * label decides in itemUnder() whether the button can be pressed, and choose() passes the claim to
 * QuestLayer.
 */
#include "menus/QuestInLayer.h"

#include "menus/MenuWidgets.h"
#include "menus/QuestLayer.h"
#include "ui/Ui.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kRowHeight = 140;

std::string progressText(const _QuestDB& quest, int count) {
    // Checked first, so a reached goal reads as complete whatever the kind of quest.
    if (count >= quest.m_nGoal)
        return g_TD->text(Text::Complete);
    const char* unit = quest.m_sUnit.c_str();
    switch (quest.m_nType) {
    case QuestKind::HighestRank:
    case QuestKind::EggGrade:
        return format("Rank.%d %s", quest.m_nGoal, unit);
    case QuestKind::RanchLevel:
    case QuestKind::GymLevel:
        return format("Lv %d %s", quest.m_nGoal, unit);
    case QuestKind::ClearArea:
        // m_nLv packs mode and area into one number: if kAreaCount were 5, a value of 7 would mean
        // mode 1, area 2.
        return format("%s %s %s", g_TD->modeName(quest.m_nLv / kAreaCount), g_TD->areaName(quest.m_nLv % kAreaCount),
                      unit);
    default:
        return format("%s / %s %s", withCommas(count).c_str(), withCommas(quest.m_nGoal).c_str(), unit);
    }
}

/// Places a sprite to the right of its neighbour.
void follow(Sprite& next, const Sprite& neighbour, float gap) {
    next.setPosition(neighbour.position() + Vec2{neighbour.width() / 2 + gap + next.width() / 2, 0});
}

} // namespace

void QuestInLayer::initData() {
    setSize({800, kQuestCount * kRowHeight});
}

void QuestInLayer::initImg() {
    m_pBoxBatch = add(spriteBatch("quest/quest_box.png"));
    m_pRBoxBatch = add(spriteBatch("quest/quest_rbox.png"));
    m_pRIconBatch = add(spriteBatch("quest/quest_ricon.png"), {.z = 1});
    m_pBtnBatch = add(spriteBatch("quest/quest_rbtn.png"), {.z = 2});
    for (int quest = 0; quest < kQuestCount; ++quest)
        addRow(quest);
}

void QuestInLayer::addRow(int quest) {
    Sprite* box = m_pBoxBatch->addSprite({.tag = quest});
    // Rows run from the top down while y grows upwards: row 0 is centred 70 below the top, row 1
    // at 210. The height must already have been set by initData().
    box->setPosition({box->width() / 2, height() - kRowHeight / 2 - quest * kRowHeight});
    const float textRoom = box->width() - 70;
    m_aNameLabel[quest] =
        add(textLabel("", 30, {.outline = 3, .maxWidth = textRoom}), {.at = {box->x(), box->y() + 25}, .z = 1});
    m_aProgressLabel[quest] = add(textLabel("", 26, {.color = kYellow, .outline = 2, .maxWidth = textRoom}),
                                  {.at = {box->x(), box->y() - 25}, .z = 1});

    Sprite* rewardBox = m_pRBoxBatch->addSprite({.tag = quest});
    follow(*rewardBox, *box, 5);
    m_pRIconBatch->addSprite({.at = {rewardBox->x(), box->y() + 15}, .tag = quest})->setTextureRect({0, 0, 56, 62});
    m_aRewardLabel[quest] =
        add(textLabel("", 20, {.color = kYellow, .outline = 3, .maxWidth = rewardBox->width() - 26}),
            {.at = {rewardBox->x(), box->y() - 30}, .z = 1});

    Sprite* button = m_pBtnBatch->addSprite({.tag = quest});
    follow(*button, *rewardBox, 10);
    m_aBtnLabel[quest] =
        add(textLabel("", 50, {.outline = 5, .maxWidth = button->width() - 16}), {.at = button->position(), .z = 3});
}

void QuestInLayer::setBox() {
    for (int quest = 0; quest < kQuestCount; ++quest)
        setRow(quest);
}

void QuestInLayer::setRow(int quest) {
    // A finished quest goes on showing its last level.
    const int lastLevel = QuestDBClass::levelCount(quest) - 1;
    const int level = g_GData->m_aQuestLv[quest];
    // With 5 levels, a saved level of 5 is clamped to 4 here, while the unclamped value tells
    // showReward() below that no level is left.
    const auto record = QuestDBClass::getQuest(quest, std::clamp(level, 0, lastLevel));

    m_aNameLabel[quest]->setText(
        format("%s %d %s", record->m_sName.c_str(), record->m_nLv + 1, g_TD->text(Text::QuestStep)));
    m_aProgressLabel[quest]->setText(progressText(*record, g_GData->m_aQuestCount[quest]));
    showCell(*m_pRIconBatch->at(quest), record->m_nRewardType);
    m_aRewardLabel[quest]->setText(withCommas(record->m_nReward));

    const bool ready = g_GData->isQuestRewardReady(quest);
    m_aBtnLabel[quest]->setTag(ready ? RewardTag::Ready : RewardTag::NotReady);
    showReward(*m_pBtnBatch->at(quest), *m_aBtnLabel[quest], ready, level > lastLevel);
}

bool QuestInLayer::takesTouch() const {
    return ScrollList::takesTouch() && !g_GData->m_bTutoOn;
}

Sprite* QuestInLayer::itemUnder(const Touch& touch) const {
    for (int quest = 0; quest < kQuestCount; ++quest) {
        Sprite* button = m_pBtnBatch->at(quest);
        // The touch test adds the item's position to the layer's own, which works for a button
        // inside a batch as long as the batch stays at the layer's origin.
        if (m_aBtnLabel[quest]->tag() == RewardTag::Ready && isTouchInside(button, touch))
            return button;
    }
    return nullptr;
}

void QuestInLayer::choose(int quest, const Touch& touch) {
    panel<QuestLayer>().getQuestReward(quest, touch.at);
}
