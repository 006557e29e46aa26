// The victory screen's count-up, which is paced in frames.

#include "battle/BattleResultLayer.h"

#include "battle/BattleDataClass.h"
#include "battle/BattleScene.h"
#include "ui/Ui.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

// A pause lasts this many calls of mainRoop, and the next call moves on. A caller that sets
// m_nWait above zero shortens it.
constexpr int kPauseFrames = 30;

/// About how many frames each `Gain` takes to count.
constexpr std::array<int, BattleResultLayer::kGainCount> kCountFrames{30, 30, 10, 10, 30, 50, 10};
/// The pause that leads to each `Gain`'s count.
constexpr std::array<ResultState, BattleResultLayer::kGainCount> kPauses{
    ResultState::BeforeGold,   ResultState::BeforeGems, ResultState::BeforeGoldBonus, ResultState::BeforeGemBonus,
    ResultState::BeforeRubies, ResultState::Opening,    ResultState::BeforeExpBonus};

// Takes the rate as a fraction: 0.25 gives "+ 25.0%".
std::string asPercent(float rate) {
    return format("+ %.1f%%", rate * 100);
}

bool countsExp() {
    return g_GData->m_nLv < kTopRanchLevel;
}

} // namespace

// Runs when the info box has grown, and copies the gains out of the battle's records. Until then
// the state is Opening and mainRoop counts nothing, so the state changes last, with the gains in
// place.
void BattleResultLayer::ClearBoxEnd() {
    const BattleDataClass& data = *battle().m_pBattleData;
    const _BattleGetItem& loot = *data.m_pGetItem;
    m_aGet[kGold] = loot.m_aItem[ItemKind::Gold];
    m_aGet[kGems] = loot.m_aItem[ItemKind::Gems];
    m_aGet[kGoldBonus] = loot.m_aPlusItem[ItemKind::Gold];
    m_aGet[kGemBonus] = loot.m_aPlusItem[ItemKind::Gems];
    // The ruby line shows the battle's whole seconds: a time of 83.9 gives 83.
    m_aGet[kRubies] = truncateToInt(data.m_pStage->m_fTime);
    m_pExpPlus->setText(asPercent(loot.m_fPlusExp));
    m_aItemPlus[ItemKind::Gold]->setText(asPercent(loot.m_fPlusGold));
    if (countsExp()) {
        m_aGet[kExp] = loot.m_nExp;
        m_aGet[kExpBonus] = loot.m_nPlusExp;
        // No pause leads to this first count, so its step is set here instead of in pauseBefore.
        // Without experience to count, the step and the target both stay 0 and the line is done at
        // once.
        m_nStep = stepFor(kExp);
    }
    m_nState = ResultState::Exp;
}

// Called once a frame from openLayer on. Each call does one step of the current state, and the
// state's own method picks the next.
void BattleResultLayer::mainRoop() {
    using enum ResultState;
    switch (m_nState) {
    case Exp:
        return countExp();
    case BeforeExpBonus:
        return roopPause(ExpBonus, m_pExpPlus);
    case ExpBonus:
        return countExpBonus();
    case BeforeGold:
        return roopPause(Gold);
    case Gold:
        return countGold();
    case BeforeGoldBonus:
        return roopPause(GoldBonus, m_aItemPlus[ItemKind::Gold]);
    case GoldBonus:
        return countGoldBonus();
    case BeforeGems:
        return roopPause(Gems);
    case Gems:
        return countGems();
    case BeforeGemBonus:
        return roopPause(GemBonus, m_aItemPlus[ItemKind::Gems]);
    case GemBonus:
        return countGemBonus();
    case BeforeRubies:
        return roopPause(Rubies);
    case Rubies:
        return countRubies();
    case Counted:
        // The state moves on before the popup opens, so the next frame doesn't open it again.
        // closeLvUpEnd leads on from LevelUp.
        m_nState = m_bLvUp ? LevelUp : BeforeButtons;
        if (m_bLvUp)
            openLvUp();
        return;
    case BeforeButtons:
        m_nState = ButtonsGrowing;
        return onBtn();
    case Ready:
        if (g_GData->m_bAutoRetry) {
            // Ready is looked at every frame, so the state has to change here or the countdown
            // would start anew each time.
            m_nState = Countdown;
            playRetryCount();
        }
        return;
    case Opening:
    case LevelUp:
    case ButtonsGrowing:
    case Countdown:
        return; // An action's end moves these on.
    }
}

void BattleResultLayer::countExp() {
    const bool done = countUp(kExpLine, m_aGet[kExp]);
    if (done) {
        pauseBefore(m_aGet[kExpBonus] != 0 ? kExpBonus : kGold);
        // With nothing counted there is nothing to pause after. This must follow pauseBefore,
        // which sets the wait back to 0.
        if (!countsExp())
            m_nWait = kPauseFrames;
    }
    checkLevel();
    if (!done)
        playCountSound();
    setExp();
}

// Goes on from where the gain stopped, so the target is the sum. A gain of 300 with a bonus of 60
// runs from 300 to 360 in steps of 6.
void BattleResultLayer::countExpBonus() {
    if (countUp(kExpLine, total(kExp, kExpBonus)))
        pauseBefore(kGold);
    checkLevel();
    setExp();
}

void BattleResultLayer::countGold() {
    if (countUp(kGoldLine, m_aGet[kGold]))
        pauseBefore(m_aGet[kGoldBonus] != 0 ? kGoldBonus : kGems);
    else
        playCountSound();
    setItem(ItemKind::Gold);
}

void BattleResultLayer::countGoldBonus() {
    if (countUp(kGoldLine, total(kGold, kGoldBonus)))
        pauseBefore(kGems);
    setItem(ItemKind::Gold);
}

void BattleResultLayer::countGems() {
    // Even a single gem gets its sound, but a few gems only a short pause.
    if (total(kGems, kGemBonus) != 0)
        playCountSound();
    if (countUp(kGemLine, m_aGet[kGems])) {
        pauseBefore(m_aGet[kGemBonus] != 0 ? kGemBonus : kRubies);
        // The wait starts part of the way in: 5 gems set it to 25 and leave 5 frames of pause,
        // none skip the pause, and 30 or more get all of it.
        m_nWait = std::max(kPauseFrames - m_aGet[kGems], 0);
    }
    setItem(ItemKind::Gems);
}

void BattleResultLayer::countGemBonus() {
    if (countUp(kGemLine, total(kGems, kGemBonus)))
        pauseBefore(kRubies);
    setItem(ItemKind::Gems);
}

void BattleResultLayer::countRubies() {
    if (countUp(kRubyLine, m_aGet[kRubies]))
        m_nState = ResultState::Counted;
    else
        playCountSound();
    setRuby();
}

/// Adds a step to the line; true when that reaches the target.
bool BattleResultLayer::countUp(Line line, int target) {
    // The cap lets the last step fall short. 100 gold goes up by 3 a frame, reaches 99 after 33
    // frames and 100 on the 34th.
    m_aShow[line] = std::min(saturatingAdd(m_aShow[line], m_nStep), target);
    return m_aShow[line] == target;
}

int BattleResultLayer::total(Gain gain, Gain bonus) const {
    return saturatingAdd(m_aGet[gain], m_aGet[bonus]);
}

int BattleResultLayer::stepFor(Gain gain) const {
    // The division drops the remainder, and a gain smaller than its frame count would get a step
    // of 0 and never finish, hence the minimum of 1.
    return std::max(m_aGet[gain] / kCountFrames[gain], 1);
}

// Prepares the next count as well as the pause: its step, and a cleared sound flag so that it can
// play its tick once.
void BattleResultLayer::pauseBefore(Gain next) {
    m_nState = kPauses[next];
    m_nStep = stepFor(next);
    m_nWait = 0;
    m_bCountSfx = false;
}

void BattleResultLayer::roopPause(ResultState next, Label* bonus) {
    if (m_nWait < kPauseFrames) {
        ++m_nWait;
        return;
    }
    m_nState = next;
    if (bonus)
        bonus->setVisible(true);
}

void BattleResultLayer::playCountSound() {
    if (!std::exchange(m_bCountSfx, true))
        g_Sound->playEff(sfx::kResultTick);
}

/// Raises the shown level by one, if the experience counted so far has earned that.
bool BattleResultLayer::checkLevel() {
    // With 80 of 100 already there and 25 counted, the sum of 105 earns a level. m_nExp drops to
    // -20, and the same 25 then stand for 5 points into the new level.
    if (!countsExp() || saturatingAdd(m_nExp, m_aShow[kExpLine]) < m_nMaxExp)
        return false;
    m_bLvUp = true;
    m_nExp -= m_nMaxExp;
    m_nMaxExp = LvDBClass::getMaxExp(++m_nLv);
    setLvUp();
    g_Sound->playEff(sfx::kLevelUp2);
    return true;
}

void BattleResultLayer::skipResult() {
    // Relies on the order of ResultState: only the steps from Exp to Rubies can be skipped, so a
    // touch in the opening or at the popup changes nothing.
    if (m_nState < ResultState::Exp || m_nState > ResultState::Rubies)
        return;
    m_nState = ResultState::Counted;
    m_aShow = {total(kExp, kExpBonus), total(kGold, kGoldBonus), total(kGems, kGemBonus), m_aGet[kRubies]};
    m_pExpPlus->setVisible(m_aGet[kExpBonus] != 0);
    m_aItemPlus[ItemKind::Gold]->setVisible(m_aGet[kGoldBonus] != 0);
    m_aItemPlus[ItemKind::Gems]->setVisible(m_aGet[kGemBonus] != 0);
    // Each call raises one level, so a large gain needs several.
    while (checkLevel()) {
    }
    setExp();
    setItem(ItemKind::Gold);
    setItem(ItemKind::Gems);
    setRuby();
}
