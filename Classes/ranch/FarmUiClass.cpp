// What the interface shows of the saved state: level, money, eggs, marks, team and drinks.

#include "ranch/FarmUiClass.h"

#include "menus/EggLabLayer.h"
#include "ranch/FarmScene.h"
#include "ui/Ui.h"

#include <utility>

using namespace engine;

namespace {

// Puts the saved state on the ranch's labels, bars, marks and slots when a caller asks for it. The
// egg timer then keeps itself going: a finished cycle adds an egg, and setKeepEggCount starts the
// next one while there is room. The currency bars show their own balances, which initData copies
// from the saved ones and landing coins bring up to date. The merging button follows the creature
// count, and its visibility and tag together decide whether it can be used. The widgets must be
// built before these methods run, as their pointers aren't checked.
constexpr float kDrinkSpacing = 92;

// The automatic merging button comes and goes at different counts, so that it doesn't flicker.
constexpr int kAutoCShowAbove = 15;
// With these limits the button appears at 16 creatures, stays down to 10 and leaves at 9.
constexpr int kAutoCKeepAbove = 9;
// The button's tag holds this value while it is enabled and 0 while it is greyed out.
constexpr int kAutoCEnabledTag = 1;

} // namespace

void FarmUiClass::initData() {
    m_nGold = g_GData->m_nGold;
    m_nCash = g_GData->m_nCash;
    m_nRuby = g_GData->m_nRuby;
}

void FarmUiClass::setLvUi() {
    // Both numbers become floats first, as a whole-number division would give 0 until the level is
    // full.
    const float share = static_cast<float>(g_GData->m_nExp) / static_cast<float>(LvDBClass::getMaxExp(g_GData->m_nLv));
    m_pLvLabel->setText(format("%d", g_GData->m_nLv));
    // The share is cut, not rounded: 199 of 200 shows 99%.
    m_pExpLabel->setText(format("%d%%", truncateToInt(share * 100)));
    m_pLvLabel->setPosition(m_pLvBoard->position() + Vec2{m_pLvBoard->width() / 2, -145});
    // Placed after the level text is set, because its width depends on the digits.
    m_pExpLabel->setPosition(m_pLvLabel->position() + Vec2{m_pLvLabel->width() / 2 + 10, -15});
}

void FarmUiClass::openLvInfo() {
    // The flag stays set until the closing animation is over, so the rows can't be built twice.
    if (std::exchange(m_bLvInfo, true))
        return;
    buildLvInfoRows();
    m_pLvInfoBox->setVisible(true);
    m_pLvInfoBox->run(scaleTo(0.1f, 1));
}

void FarmUiClass::closeLvInfo() {
    if (!m_bLvInfo)
        return;
    // Stops an opening that is still growing the box, which would work against the shrinking.
    m_pLvInfoBox->stopActions();
    m_pLvInfoBox->run(sequence(scaleTo(0.1f, 0), call([this] { closeLvInfoEnd(); })));
}

void FarmUiClass::closeLvInfoEnd() {
    m_bLvInfo = false;
    m_pLvInfoBox->setVisible(false);
    // The rows go once the box has shrunk, so it doesn't empty in view. The row pointers mustn't
    // be used again until the next opening.
    m_pLvInfoBox->removeChildren();
}

void FarmUiClass::setGold() {
    showBalance(GoldBar, m_nGold);
}

void FarmUiClass::setCash() {
    showBalance(GemBar, m_nCash);
}

void FarmUiClass::setRuby() {
    showBalance(RubyBar, m_nRuby);
}

// Only the text is held at zero. If 10 is shown with 50 in the air and 40 is spent, the field
// holds -30, and the landing brings it to the correct 20.
void FarmUiClass::showBalance(Bar bar, int amount) {
    // Money that is spent while it is still in the air takes the count below zero until it lands.
    m_aTopValue[bar]->setText(withCommas(std::max(amount, 0)));
}

void FarmUiClass::changeLayerUiZoder() {
    setBarsZ(RanchZ::RaisedBar, RanchZ::RaisedBarText);
}

void FarmUiClass::removeLayerUiZoder() {
    setBarsZ(RanchZ::Board, RanchZ::BoardText);
}

void FarmUiClass::setBarsZ(int barZ, int textZ) {
    for (int bar = 0; bar < BarCount; ++bar) {
        m_aTopBar[bar]->setZ(barZ);
        m_aTopIcon[bar]->setZ(textZ);
        m_aTopValue[bar]->setZ(textZ);
    }
}

void FarmUiClass::setHatchBtnEgg() {
    // Read before the timer is removed, as the new one has to continue from here.
    const float percent = m_pSpawnTimer->percent();
    m_pHatchEgg->remove();
    m_pSpawnTimer->remove();
    buildHatchEgg();
    // Only the rest of the cycle is run: at 25 percent of a 40-second cycle, 30 seconds remain.
    if (hasRoomForEggs())
        runSpawnTimer(static_cast<float>(m_pLayer->m_pLv->m_nEggTime) * (1 - percent * 0.01f), percent);
    m_pEggRank->setText(eggRankText());
}

std::string FarmUiClass::eggRankText() {
    // Grades count from zero, so grade 0 reads "Rank1".
    return format("Rank%d", g_GData->m_nEggGrade + 1);
}

bool FarmUiClass::hasRoomForEggs() const {
    return g_GData->m_nEggCount < m_pLayer->m_pLv->m_nMaxEgg;
}

void FarmUiClass::setKeepEggCount() {
    m_pEggCount->setText(format("X %d", g_GData->m_nEggCount));
    if (hasRoomForEggs())
        setSpawnTime();
}

void FarmUiClass::setSpawnTime() {
    // A running cycle is left alone, or each change of the egg count would throw its progress
    // away.
    if (!m_bSpawnTime)
        runSpawnTimer(g_GData->eggInterval(), 0);
}

void FarmUiClass::runSpawnTimer(float seconds, float fromPercent) {
    m_bSpawnTime = true;
    m_pSpawnTimer->setPercent(fromPercent);
    m_pSpawnTimer->run(sequence(progress(seconds, fromPercent, 100), call([this] { SpawnTimerEnd(); })));
}

void FarmUiClass::SpawnTimerEnd() {
    // Cleared before setKeepEggCount, otherwise setSpawnTime would take the cycle as still running
    // and the timer would stand still.
    m_bSpawnTime = false;
    g_GData->saveLastEggTime();
    g_GData->plusEgg();
    setKeepEggCount();
}

void FarmUiClass::endSpawnTime() {
    // This also drops the pending SpawnTimerEnd, so the abandoned cycle yields no egg.
    m_pSpawnTimer->stopActions();
    m_pSpawnTimer->setPercent(100);
    m_bSpawnTime = false;
}

void FarmUiClass::setBookEMark() {
    m_pBookEMark->setVisible(g_GData->isBookEMark());
}

void FarmUiClass::setQuestEMark() {
    m_pQuestEMark->setVisible(g_GData->isQuestEMark());
}

void FarmUiClass::setEgglabEMark() {
    // Compares the saved gold, not the shown balance, so coins still in the air already count.
    m_pEggLabEMark->setVisible(g_GData->m_nEggGrade < kTopEggGrade && g_GData->m_nGold >= EggLabLayer::getUpPrice());
}

void FarmUiClass::setMonsterSlot(int slot, int type, int rank) {
    showCell(*m_aSlotType[slot], type);
    m_aSlotRank[slot]->setText(format("Rank.%d", rank));
    m_aSlotRank[slot]->setColor(rankColor(rank > kBookKindCount * kGradeCount));
    showSlotFilled(slot, true);
}

void FarmUiClass::reMonsterSlot(int slot) {
    showSlotFilled(slot, false);
}

void FarmUiClass::showSlotFilled(int slot, bool filled) {
    m_aSlotDrop[slot]->setVisible(!filled);
    m_aSlotType[slot]->setVisible(filled);
    m_aSlotRank[slot]->setVisible(filled);
}

void FarmUiClass::setBuffIcon(int drink, int now) {
    Sprite& icon = *m_aBuffIcon[drink];
    if (g_GData->m_aBuffOn[drink]) {
        // The icon's visibility records whether it has a place, so repeated updates don't add it
        // again.
        if (!icon.isVisible())
            joinDrinkRow(icon);
        const int left = kDrinkSeconds - GameClock::elapsedSince(g_GData->m_aBuffTime[drink], now);
        // While the drink is still marked as on, the text stops at "1s" instead of reaching zero
        // or less.
        m_aBuffTime[drink]->setText(format("%ds", std::max(left, 1)));
    } else if (icon.isVisible()) {
        leaveDrinkRow(icon);
    }
}

void FarmUiClass::joinDrinkRow(Sprite& icon) {
    // Counted while this icon is still hidden, so places start at 0. With two icons showing, it
    // gets place 2, at 65 + 184 = 249 from the board.
    const auto place = static_cast<int>(std::ranges::count_if(m_aBuffIcon, &Sprite::isVisible));
    icon.setTag(place);
    icon.setPosition(m_pLvBoard->position() + Vec2{65 + kDrinkSpacing * place, -300});
    icon.setScale(0);
    icon.setVisible(true);
    icon.run(scaleTo(0.2f, 1));
}

void FarmUiClass::leaveDrinkRow(Sprite& icon) {
    for (Sprite* other : m_aBuffIcon) {
        // The icons behind close the gap: when place 0 leaves, 1 becomes 0 and 2 becomes 1.
        if (other->isVisible() && other->tag() > icon.tag()) {
            other->run(moveBy(0.2f, {-kDrinkSpacing, 0}));
            other->setTag(other->tag() - 1);
        }
    }
    icon.stopActions();
    icon.setVisible(false);
    icon.setTag(0);
}

void FarmUiClass::setAutoCBtn(bool enable, bool sound) {
    const bool usable = enable && m_pLayer->m_pMonster->getMonsterCount() > kAutoCKeepAbove;
    m_pAutoCBtn->setColor(usable ? kWhite : kDisabledButton);
    m_pAutoCName->setColor(m_pAutoCBtn->color());
    m_pAutoCBtn->setTag(usable ? kAutoCEnabledTag : 0);
    // Merging is switched off along with the button, or it would stay on with no usable button to
    // stop it.
    if (!usable)
        selectAutoC(false);
    OnOffAutoCBtn(sound);
}

bool FarmUiClass::isAutoCUsable() const {
    // Both checks are needed: with 10 to 15 creatures the tag can say enabled while the button is
    // still hidden.
    return m_pAutoCBtn->isVisible() && m_pAutoCBtn->tag() == kAutoCEnabledTag;
}

void FarmUiClass::OnOffAutoCBtn(bool sound) {
    const int creatures = m_pLayer->m_pMonster->getMonsterCount();
    if (m_pAutoCBtn->isVisible() && creatures <= kAutoCKeepAbove) {
        selectAutoC(false);
        m_pAutoCBtn->run(sequence(backIn(scaleTo(0.5f, 0)), hide()));
    } else if (!m_pAutoCBtn->isVisible() && creatures > kAutoCShowAbove) {
        m_pAutoCBtn->stopActions();
        m_pAutoCBtn->setVisible(true);
        m_pAutoCBtn->run(elasticOut(scaleTo(1, 1)));
        if (sound)
            g_Sound->playEff(sfx::kBattleButton);
    }
}

void FarmUiClass::selectAutoC(bool on) {
    m_bAutoCOn = on;
    m_pAutoCOnOff->setText(g_TD->text(on ? Text::On : Text::Off));
    m_pAutoCOnOff->setColor(on ? kYellow : kDisabledButton);
    m_pAutoCMsg->setVisible(on);
    m_pAutoCStop->setVisible(on);
    // m_bAutoCOn is the player's choice and the scene's m_bAutoC tells whether merging is running,
    // so a second run isn't started. Switching off changes just the choice and the texts here.
    if (on && !m_pLayer->m_bAutoC)
        m_pLayer->m_pMonster->autoComposeMonster();
}
