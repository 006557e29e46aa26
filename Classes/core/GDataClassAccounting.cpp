// The rules by which play changes the saved state.

#include "core/GDataClass.h"

#include "core/GameClock.h"
#include "core/Helpers.h"
#include "core/LvDBClass.h"
#include "core/QuestDBClass.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

// The hatching count rises before addEggs saves. With five eggs, four are held and one is
// hatching, so the store still says five; in the reverse order it would be written as four.
bool GDataClass::hatchEgg() {
    if (m_nEggCount <= 0)
        return false;
    ++m_nHatchingEggs;
    addEggs(-1, kNoFlush);
    return true;
}

// Writing the count again after the decrement is what removes the egg from the save. The guard
// keeps the counter from going negative when the eggs have already been returned.
void GDataClass::finishHatch() {
    if (m_nHatchingEggs > 0) {
        --m_nHatchingEggs;
        saveData(SaveKey::EggCount, kNoFlush);
    }
}

void GDataClass::returnHatchingEggs(bool flush) {
    // The exchange zeroes the hatching count before addEggs saves, otherwise the Writer would add
    // the same eggs a second time.
    if (m_nHatchingEggs > 0)
        addEggs(std::exchange(m_nHatchingEggs, 0), flush);
}

void GDataClass::plusEgg() {
    addEggs(1, kFlush);
}

void GDataClass::addEggs(int count, bool flush) {
    m_nEggCount = saturatingAdd(m_nEggCount, count);
    saveData(SaveKey::EggCount, flush);
}

// A level with 100 seconds per egg gives 80 with the drink on. The floor of one second keeps the
// division in catchUpEggs away from zero.
float GDataClass::eggInterval() const {
    auto interval = static_cast<float>(LvDBClass::getLv(m_nLv)->m_nEggTime);
    if (m_aBuffOn[Drink::EggTime])
        interval -= interval * 0.2f;
    return std::max(interval, 1.0f);
}

// At 100 seconds per egg, 250 elapsed seconds add two eggs, and the remaining 50 are dropped when
// the time restarts. A count already at or above the capacity, as after a gift, is left as it is.
bool GDataClass::catchUpEggs() {
    const int capacity = LvDBClass::getLv(m_nLv)->m_nMaxEgg;
    const bool hadRoom = m_nEggCount < capacity;
    if (hadRoom) {
        // A clock that was set back takes eggs away again, so that moving it to and fro gains nothing.
        const auto elapsed = static_cast<float>(GameClock::elapsedSince(m_nLastEggTime));
        m_nEggCount = std::clamp(saturatingAdd(m_nEggCount, truncateToInt(elapsed / eggInterval())), 0, capacity);
    }
    // Restarted even when there was no room, so that time spent with a full ranch does not turn
    // into eggs later.
    saveLastEggTime();
    return hadRoom && m_nEggCount == capacity;
}

bool GDataClass::upgradeEgg(int price) {
    const bool inGems = price < 0;
    // Widening to 64 bits before abs keeps the most negative int from overflowing.
    if ((inGems ? m_nCash : m_nGold) < std::abs(std::int64_t{price}))
        return false;
    // A gem price is already negative and spends as it stands; a gold price has to be negated.
    // Nothing here is flushed, and the grade is not limited, so the caller must stop at
    // kTopEggGrade.
    if (inGems)
        getCash(price, kNoFlush);
    else
        getGold(-price, kNoFlush);
    ++m_nEggGrade;
    saveData(SaveKey::EggGrade, kNoFlush);
    return true;
}

// Raises the experience only; the level follows when farmCheckLvUp is called.
int GDataClass::gainExp(int exp) {
    if (m_nLv >= kTopRanchLevel)
        return 0;
    m_nExp = saturatingAdd(m_nExp, exp);
    saveData(SaveKey::Experience, kNoFlush);
    return exp;
}

int GDataClass::hatchExpUp(int exp) {
    return gainExp(exp);
}

int GDataClass::composeExpUp(int exp) {
    return gainExp(exp);
}

// Surplus experience carries over: 130 points where 100 are needed leave 30 at the next level. The
// requirement is read before the level rises, as it belongs to the level being left.
bool GDataClass::farmCheckLvUp() {
    const int needed = LvDBClass::getMaxExp(m_nLv);
    if (m_nExp < needed)
        return false;
    ++m_nLv;
    m_nExp -= needed;
    saveData(SaveKey::Level, kNoFlush);
    saveData(SaveKey::Experience, kNoFlush);
    return true;
}

void GDataClass::getGold(int amount, bool flush) {
    m_nGold = saturatingAdd(m_nGold, amount);
    saveData(SaveKey::Gold, flush);
}

void GDataClass::getCash(int amount, bool flush) {
    m_nCash = saturatingAdd(m_nCash, amount);
    saveData(SaveKey::Cash, flush);
}

void GDataClass::getRuby(int amount, bool flush) {
    m_nRuby = saturatingAdd(m_nRuby, amount);
    saveData(SaveKey::Ruby, flush);
}

// Reads m_nMode, m_nArea and m_nRound, which must still name the battle just won.
bool GDataClass::endBattleData(int exp, int gold, int cash, int lost, float seconds) {
    // Only the gain stops at the top level: a battle takes every level that the experience covers.
    const int levelBefore = m_nLv;
    if (m_nLv < kTopRanchLevel)
        m_nExp = saturatingAdd(m_nExp, exp);
    while (farmCheckLvUp()) {
    }
    // Needed for a battle without a level gain, where farmCheckLvUp returns before saving
    // anything.
    saveData(SaveKey::Experience, kNoFlush);

    advanceFrontier();

    // No losses give three stars, one gives two, and two or more give one, so a win always earns a
    // star.
    const int stars = kMaxStars - std::clamp(lost, 0, kMaxStars - 1);
    if (int& best = m_aStar[m_nMode][m_nArea][m_nRound]; best < stars) {
        best = stars;
        saveWmap(SaveKey::Stars, m_nArea, m_nRound, kNoFlush);
    }

    // One ruby for each whole second passed in: 12.7 gives 12.
    getRuby(truncateToInt(seconds), kNoFlush);
    if (cash > 0)
        getCash(cash, kNoFlush);
    // Kept last and unconditional, because its flush commits all the unflushed writes above, even
    // when the gold is 0.
    getGold(gold, kFlush);
    return m_nLv > levelBefore;
}

// Replaying a round behind the frontier changes nothing. Winning round 2 while it is the highest
// open one opens round 3; winning round 4 opens the next area and restarts at round 0. After the
// last round of the last area there is nothing left to open.
void GDataClass::advanceFrontier() {
    int& lastRound = m_aLastRound[m_nMode];
    if (m_nArea < m_aLastArea[m_nMode] || m_nRound < lastRound)
        return;
    if (m_nRound < kLastRound) {
        lastRound = m_nRound + 1;
        saveData(SaveKey::LastRound, kNoFlush);
    } else if (m_nArea < kLastArea) {
        // m_aLastArea follows when the world map has revealed the new area.
        m_aAreaOpen[m_nMode][m_nArea + 1] = true;
        lastRound = 0;
        saveWmap(SaveKey::AreaOpen, m_nArea + 1, 0, kNoFlush);
        saveData(SaveKey::LastRound, kNoFlush);
    }
}

void GDataClass::getStarReward(int area, int index, bool flush) {
    m_aStarReward[m_nMode][area][index] = true;
    save(SaveKey::StarReward, {m_nMode, area, index}, flush);
}

void GDataClass::plusDdongCount() {
    m_nDdongCount = saturatingAdd(m_nDdongCount, 1);
    saveData(SaveKey::Droppings, kNoFlush);
}

void GDataClass::resetDdongCount() {
    m_nDdongCount = 0;
    saveData(SaveKey::Droppings, kFlush);
}

bool GDataClass::bookCheck(int id) {
    const int kind = creatureKind(id);
    const int type = creatureType(id);
    const int grade = creatureGrade(id);
    // The sign and the kind are tested before the array is indexed, since transcendent kinds have
    // no entry. Id 37 splits into kind 3, type 0, grade 1.
    if (id < 0 || kind >= kBookKindCount || m_aBook[kind][type][grade] != BookFlag::Unseen)
        return false;
    m_aBook[kind][type][grade] = BookFlag::Found;
    save(SaveKey::Book, {kind, type, grade}, kNoFlush);
    return true;
}

void GDataClass::bookGetCash(int line) {
    const int kind = line / kTypeCount;
    const int type = line % kTypeCount;
    m_aBook[kind][type].fill(BookFlag::Rewarded);
    for (int grade = 0; grade < kGradeCount; ++grade)
        save(SaveKey::Book, {kind, type, grade}, grade == kGradeCount - 1);
}

bool GDataClass::isBookRewardReady(int line) const {
    // Entries already marked Rewarded do not count as Found, so a line stops being ready once its
    // reward is taken.
    return std::ranges::count(m_aBook[line / kTypeCount][line % kTypeCount], BookFlag::Found) == kGradeCount;
}

bool GDataClass::isBookEMark() const {
    for (int line = 0; line < kBookLineCount; ++line)
        if (isBookRewardReady(line))
            return true;
    return false;
}

void GDataClass::setQuestData(int type, int mode, int value, bool flush) {
    int& count = m_aQuestCount[type];
    if (mode == QuestProgress::Add) {
        count = saturatingAdd(count, value);
    } else if (mode == QuestProgress::KeepMaximum) {
        // A value that is no new maximum returns at once, without saving or flushing.
        if (count >= value)
            return;
        count = value;
    }
    save(SaveKey::QuestCount, {type}, flush);
}

void GDataClass::getQuestReward(int type) {
    // Fetched before the level rises, so the reward paid is that of the goal just reached. The
    // counter is not reset, so progress carries on towards the next goal.
    const auto quest = QuestDBClass::getQuest(type, m_aQuestLv[type]);
    if (m_aQuestCount[type] < quest->m_nGoal)
        return;
    ++m_aQuestLv[type];
    save(SaveKey::QuestLevel, {type}, kNoFlush);
    if (quest->m_nRewardType == ItemKind::Gold)
        getGold(quest->m_nReward, kFlush);
    else
        getCash(quest->m_nReward, kFlush);
}

bool GDataClass::isQuestRewardReady(int type) const {
    const auto quest = QuestDBClass::getQuest(type, m_aQuestLv[type]);
    return quest->m_nLv < quest->m_nMaxLv && m_aQuestCount[type] >= quest->m_nGoal;
}

bool GDataClass::isQuestEMark() const {
    for (int type = 0; type < kQuestCount; ++type)
        if (isQuestRewardReady(type))
            return true;
    return false;
}

// Buying a drink that is still on restarts its time instead of extending it. Payment is not
// handled here. The last save flushes the time and the on flag along with the video count.
void GDataClass::buyShopBuff(int drink) {
    m_aBuffTime[drink] = GameClock::now();
    m_aBuffOn[drink] = true;
    if (drink == Drink::BonusRank)
        m_nAdsCount = 0;
    else if (drink == Drink::VideoRank)
        m_nAdsCount = std::min(m_nAdsCount + 1, kVideoDrinksPerBonus);
    saveBuff(SaveKey::DrinkTime, drink, kNoFlush);
    saveBuff(SaveKey::DrinkOn, drink, kNoFlush);
    saveData(SaveKey::AdsCount, kFlush);
}

// A negative elapsed time, from a clock set back, counts as not running. The drink ends at exactly
// 600 seconds, even if its on flag is still set.
bool GDataClass::isDrinkRunning(int drink) const {
    const int elapsed = GameClock::elapsedSince(m_aBuffTime[drink]);
    return m_aBuffOn[drink] && elapsed >= 0 && elapsed < kDrinkSeconds;
}
