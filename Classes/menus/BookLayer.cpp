/*
 * Shows the creature book as two views in one panel: the scrolling list, and a single line with
 * its grades and gem reward. Both are built once, and showLineView swaps them by visibility, with
 * m_bMonInfo telling which is up. Only the grade pictures and their question marks are created
 * anew, each time fillLineView runs. Taking the reward updates the save first and then refreshes
 * both views from it.
 */
#include "menus/BookLayer.h"

#include "menus/MenuWidgets.h"
#include "ranch/FarmScene.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr int kLineRewardGems = 10;
constexpr int kStagePitch = 230;
// Question marks lie one layer above the pictures, or the blackened creature would cover them.
constexpr int kZLineView = 4;
constexpr int kZQuestionMarks = 5;

} // namespace

void BookLayer::initImg() {
    m_pWin = add(sprite("book/bookwin.png"), {.anchor = kBottom});
    m_pWin->setPosition({winW() - m_pWin->width() / 2, 100});
    // One button serves both views: it goes back from an open line to the list, and closes the
    // book from the list.
    addHeading(Text::Book, m_pWin->position() + Vec2{0, 700}, {280, 15},
               [this] { m_bMonInfo ? closeMonInfo() : ranch().closeBook(); });
    addList(BookInLayer::create(), {winW() - 800, m_pWin->y() + 40, 800, 600});
    buildLineView();
    // Comes last because it touches the widgets of both views, which must exist by now.
    showLineView(false);
}

void BookLayer::buildLineView() {
    const auto [x, y] = m_pWin->position();
    const Placement nameRow{.at = {x, y + 620}, .anchor = kLeft, .z = kZLineView};
    const Placement rewardRow{.at = {x, y + 230}, .anchor = kLeft, .z = kZLineView};
    const Placement buttonRow{.at = {x, y + 130}, .z = kZLineView};

    m_pNameLabel = add(textLabel("None", 60, {.outline = 6, .maxWidth = 600}), nameRow);
    m_pTypeIcon = add(sprite("book/infoicon.png", {0, 0, 82, 82}), nameRow);
    m_pQMarkBatch = add(spriteBatch("book/qmark.png"), {.z = kZQuestionMarks});
    for (int grade = 0; grade < kGradeCount; ++grade) {
        // Centres the three grades on the window: offsets -230, 0 and 230.
        m_aRankLabel[grade] = add(latinLabel("", 40, {.color = kYellow, .outline = 4}),
                                  {.at = {x + (grade - 1) * kStagePitch, y + 320}, .z = kZLineView});
    }
    m_pRewardIcon = add(itemIcon(ItemKind::Gems), rewardRow);
    m_pRewardLabel = add(latinLabel(format("X %d", kLineRewardGems), 40, {.outline = 4}), rewardRow);
    centrePair(*m_pRewardIcon, *m_pRewardLabel, x, 10);
    m_pRewardBtn = add(sprite("book/reward_btn.png"), buttonRow);
    m_pRewardBtnLabel = add(textLabel("", 50, {.outline = 5, .maxWidth = m_pRewardBtn->width() - 30}), buttonRow);
    // The button stays registered while the list is shown, so m_bMonInfo has to be tested along
    // with the tag.
    addButton(m_pRewardBtn, [this] { getMonInfoCash(); },
              {.usable = [this] { return m_bMonInfo && m_pRewardBtn->tag() == RewardTag::Ready; }});
}

void BookLayer::setScrollList() {
    ListPanel::setScrollList();
    if (m_bMonInfo)
        fillLineView();
}

void BookLayer::openMonInfo(int line) {
    m_nMonInfo = line;
    // The list is hidden but still there, so its touch is switched off to keep it from reacting
    // behind the open line.
    m_pScroll->setTouchEnabled(false);
    showLineView(true);
    fillLineView();
}

void BookLayer::closeMonInfo() {
    removeStages();
    showLineView(false);
    // During the tutorial the list stays locked even after the line is closed.
    m_pScroll->setTouchEnabled(!g_GData->m_bTutoOn);
}

void BookLayer::showLineView(bool shown) {
    m_bMonInfo = shown;
    setAllVisible({m_pTitle, m_pScroll}, !shown);
    setAllVisible(
        {m_pNameLabel, m_pTypeIcon, m_pQMarkBatch, m_pRewardIcon, m_pRewardLabel, m_pRewardBtn, m_pRewardBtnLabel},
        shown);
    for (Label* rank : m_aRankLabel)
        rank->setVisible(shown);
    showCell(*m_pCloseBtn, shown ? ClosePicture::Back : ClosePicture::Close);
}

// Can run repeatedly for the same line, since setScrollList calls it on an open one. The icon and
// name are centred after the text is set, because the name's width decides where both go.
void BookLayer::fillLineView() {
    const int kind = m_nMonInfo / kTypeCount;
    const int type = m_nMonInfo % kTypeCount;
    m_pNameLabel->setText(MonsterDBClass::name(m_nMonInfo));
    showCell(*m_pTypeIcon, type);
    centrePair(*m_pTypeIcon, *m_pNameLabel, m_pWin->x(), 10);

    // Drops the previous pictures first; otherwise addStage would overwrite their pointers and
    // leave them on screen.
    removeStages();
    for (int grade = 0; grade < kGradeCount; ++grade)
        addStage(kind, type, grade);

    const bool ready = g_GData->isBookRewardReady(m_nMonInfo);
    m_pRewardBtn->setTag(ready ? RewardTag::Ready : RewardTag::NotReady);
    showReward(*m_pRewardBtn, *m_pRewardBtnLabel, ready, g_GData->m_aBook[kind][type].front() == BookFlag::Rewarded);
}

void BookLayer::addStage(int kind, int type, int grade) {
    const Vec2 at = m_pWin->position() + Vec2{(grade - 1) * kStagePitch, 350};
    Sprite* stage = m_aStage[grade] =
        add(mirrored(sprite(creaturePath(kind, type, grade))), {.at = at, .anchor = kBottom, .z = kZLineView});
    // An undiscovered grade is a still, black shape with a question mark at half its height; a
    // discovered one breathes. The rank text is shown in either case.
    if (g_GData->m_aBook[kind][type][grade] == BookFlag::Unseen) {
        stage->setColor(kBlack);
        m_pQMarkBatch->addSprite({.at = at + Vec2{0, stage->height() / 2}});
    } else {
        stage->run(breathing());
    }
    m_aRankLabel[grade]->setText(format("Rank %d", creatureRank(kind, grade)));
}

void BookLayer::removeStages() {
    for (Sprite* stage : m_aStage) {
        if (stage)
            stage->remove();
    }
    // The removed sprites must not be reached again, so the pointers go back to null. The batch
    // itself is kept and only emptied.
    m_aStage = {};
    m_pQMarkBatch->removeChildren();
}

void BookLayer::getMonInfoCash() {
    // Checked against the save again, so a call without a waiting reward pays nothing.
    if (!g_GData->isBookRewardReady(m_nMonInfo))
        return;
    FarmUiClass& ui = *ranch().m_pUi;
    ui.dropItem(ItemKind::Gems, kLineRewardGems, m_pRewardBtn->position(), {}, RanchZ::MenuDrop, true);
    ranch().setQuestData(QuestKind::EarnGems, kLineRewardGems);
    g_GData->getCash(kLineRewardGems, kNoFlush);
    g_GData->bookGetCash(m_nMonInfo);
    // Must follow bookGetCash: the refresh reads the book flags, and would otherwise still offer
    // the reward.
    setScrollList();
    ui.setBookEMark();
    g_Sound->playEff(sfx::kBoxOk);
}
