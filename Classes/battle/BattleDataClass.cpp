/*
 * Works out a battle on records alone: it builds the fighters, resolves hits, counts the fallen
 * and adds up the loot. In a turn, getAtkTarget picks the defender, set_HitData fills the shared
 * hit record and changes the hit points, and set_Hp books loot when an enemy reaches zero. The
 * death itself is counted later, by set_Die, and until then the fallen still passes as living.
 * Loot gathers in m_pGetItem beside bonus rates, which settleBonuses turns into amounts.
 */
#include "battle/BattleDataClass.h"

#include "core/GDataClass.h"
#include "core/Helpers.h"
#include "core/LvDBClass.h"
#include "core/TeamSave.h"
#include "engine/Services.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

constexpr float kDrinkBonus = 0.2f;
constexpr int kExpBonusRound = 2;
constexpr int kGoldBonusRound = 3;

/// What a mode adds to the loot.
struct ModeLoot {
    float goldRate;
    int fewestGems;
    int mostGems;
};
// By mode. A goldRate of 2 pays twice the dropped gold on top of that gold, and gems are drawn
// between the two bounds.
constexpr std::array<ModeLoot, kModeCount> kModeLoot{{{0, 1, 2}, {2, 2, 4}, {5, 4, 8}}};

/// By the attacker's type and the defender's.
constexpr Grid<int, kTypeCount, kTypeCount> kAdvantage{{{0, -1, 0, 1}, {1, 0, -1, 0}, {0, 1, 0, -1}, {-1, 0, 1, 0}}};

/// The rules multiply in single precision and truncate.
int scaled(int value, float factor) {
    // The fraction is cut, not rounded: 33 * 1.5 is 49.5 and gives 49.
    return truncateToInt(static_cast<float>(value) * factor);
}

/// From 0 for the first area of normal mode to 23 for the last of master mode.
int difficultyOf(const _StageDB& stage) {
    return stage.m_nMode * kAreaCount + stage.m_nArea;
}

int areaGemReward(const _StageDB& stage) {
    // The first two modes divide as integers, so areas share rewards in pairs. Area 7 gives 4, 10
    // or 20 gems by mode.
    const std::array byMode{stage.m_nArea / 2 + 1, stage.m_nArea / 2 + 7, stage.m_nArea + 13};
    return byMode[stage.m_nMode];
}

int goldDrop(int rankIndex) {
    // Grows with the square of the rank index: index 0 pays 30 gold and index 10 pays (35 + 30) *
    // 1.2 = 78.
    const float worth = (static_cast<float>(rankIndex) + 25.0f) + static_cast<float>(rankIndex * rankIndex) * 0.3f;
    return std::max(truncateToInt(worth * 0.3f * 4.0f), 1);
}

int rankOf(const _BattleMonster& combatant) {
    return creatureRank(combatant.m_pMonster->m_nKind, combatant.m_pMonster->m_nGrade);
}

bool skillFires(const _MonsterBattleDB& stats) {
    // The chance is in thousandths: 150 fires on draws 0 to 149, which is 15 percent. 0 never
    // fires and 1000 always does.
    return randomInt(0, 999) < stats.m_nChance;
}

std::unique_ptr<_BattleMonster> makeCombatant(std::unique_ptr<_MonsterBattleDB> stats) {
    auto combatant = std::make_unique<_BattleMonster>();
    // A higher kind has a shorter gauge: kind 10 gets 0.8. The stats are read here, before the
    // move below gives them away.
    combatant->m_fGageMax = 1.0f - static_cast<float>(stats->m_nKind) * 0.02f;
    combatant->m_nHp = combatant->m_nMaxHp = stats->m_nHp;
    combatant->m_pMonster = std::move(stats);
    return combatant;
}

} // namespace

void BattleDataClass::init(BattleScene* layer) {
    m_pLayer = layer;
    // The order matters: team members and loot rates read the drinks, and enemies and loot rates
    // read the stage.
    initBuffData();
    initStageData();
    initMonsterData();
    initGetItemData();
    m_pHitData = std::make_unique<_BattleHit>();
    m_pDropItem = std::make_unique<_BattleDropItem>();
}

void BattleDataClass::release() {
    releaseStageData();
    releaseMonsterData();
    releaseGetItemData();
    m_pHitData.reset();
    m_pDropItem.reset();
}

// Destroys the fighters, so pointers obtained from combatant or living must not be used after it.
void BattleDataClass::releaseMonsterData() {
    m_aUser = {};
    m_aEnemy = {};
}

void BattleDataClass::initBuffData() {
    // kBattleDrinks and m_aBuff both follow the order of BattleBuff, so its names index either.
    std::ranges::transform(kBattleDrinks, m_aBuff.begin(), [](int drink) { return g_GData->isDrinkRunning(drink); });
}

void BattleDataClass::initStageData() {
    m_pStage = std::make_unique<_BattleStage>();
    // A mode's stages lie in one row, area after area, with kRoundCount entries each; area and
    // round count from 0.
    m_pStage->m_pStageDB = StageDBClass::getStage(g_GData->m_nMode, g_GData->m_nArea * kRoundCount + g_GData->m_nRound);
}

void BattleDataClass::initMonsterData() {
    releaseMonsterData();
    m_nUserCount = 0;
    m_nUserDieCount = 0;
    // Members keep their saved slot and gaps stay null: a team in slots 0 and 2 counts as two.
    // With no member at all, isTeamBeaten is true from the start.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (const auto id = loadTeamSlot(slot)) {
            m_aUser[slot] = makeTeamMember(*id);
            ++m_nUserCount;
        }
    }
    for (int wave = 0; wave < stage().m_nWaveCount; ++wave)
        for (int slot = 0; slot < kSlotCount; ++slot)
            m_aEnemy[wave][slot] = makeEnemy(wave, slot);
}

std::unique_ptr<_BattleMonster> BattleDataClass::makeTeamMember(int id) const {
    auto stats = MonsterDBClass::getMonsterBattle(id);
    const auto gym = MonsterDBClass::getTypeLv(g_GData->m_aTypeLv[stats->m_nType]);
    // Gym and drink each work on the unraised value and truncate separately. A base of 99 with 10
    // percent from the gym and the drink's 20 gains 9 + 19 = 28, not the 29 of a single 30
    // percent.
    const auto bonus = [this](int base, float gymPercent, int buff) {
        return scaled(base, gymPercent * 0.01f) + (m_aBuff[buff] ? scaled(base, kDrinkBonus) : 0);
    };
    const int plusAtk = bonus(stats->m_nAtk, gym->m_fAtk, BattleBuff::Power);
    const int plusHp = bonus(stats->m_nHp, gym->m_fHp, BattleBuff::Health);
    // The gym's chance is in percent and the fighter's in thousandths, so 2.5 becomes 25.
    const int plusChance = truncateToInt(gym->m_fChance * 10.0f);
    stats->m_nAtk += plusAtk;
    stats->m_nHp += plusHp;
    stats->m_nChance += plusChance;

    // The raised hit points must be in the stats by now, because makeCombatant copies them as
    // current and maximum.
    auto member = makeCombatant(std::move(stats));
    member->m_nPlusAtk = plusAtk;
    member->m_nPlusHp = plusHp;
    member->m_nPlusChance = plusChance;
    return member;
}

std::unique_ptr<_BattleMonster> BattleDataClass::makeEnemy(int wave, int slot) const {
    const _WaveDB& enemies = stage().m_aWave[wave];
    if (enemies.m_aKind[slot] == _WaveDB::kEmpty)
        return nullptr;

    int type = randomInt(0, kTypeCount - 1);
    int boss = BossKind::None;
    // Only master mode's boss wave has bosses, and their type follows the area instead of chance:
    // with four types, area 5 gives type 1.
    if (stage().m_nMode == MapMode::Master && wave == kBossWave) {
        boss = stage().m_nRound == kLastRound ? BossKind::Area : BossKind::Round;
        type = stage().m_nArea % kTypeCount;
    }
    const int id = creatureId(enemies.m_aKind[slot], type, enemies.m_aGrade[slot]);
    auto enemy = makeCombatant(MonsterDBClass::getMonsterBattle(id, stage().m_nMode, boss, stage().m_nArea));
    enemy->m_nBoss = boss;
    return enemy;
}

void BattleDataClass::initGetItemData() {
    m_pGetItem = std::make_unique<_BattleGetItem>();
    _BattleGetItem& loot = *m_pGetItem;
    if (m_aBuff[BattleBuff::Experience])
        loot.m_fPlusExp += kDrinkBonus;

    // Rounds count from 0 and at most one of these bonuses applies. Difficulty 10 adds 0.8 to the
    // experience rate or 3.0 to the gold rate.
    const auto difficulty = static_cast<float>(difficultyOf(stage()));
    if (stage().m_nRound == kExpBonusRound)
        loot.m_fPlusExp += difficulty * 0.05f + 0.3f;
    else if (stage().m_nRound == kGoldBonusRound)
        loot.m_fPlusGold += difficulty * 0.25f + 0.5f;
    else if (stage().m_nRound == kLastRound)
        loot.m_aPlusItem[ItemKind::Gems] = areaGemReward(stage());

    // Gold rates add up rather than multiply: 3.0 from the round, 2 from the mode and 20 percent
    // from the player's level make 5.2.
    loot.m_fPlusGold += kModeLoot[stage().m_nMode].goldRate;
    loot.m_fPlusGold += static_cast<float>(LvDBClass::getLv(g_GData->m_nLv)->m_nBonusPer) * 0.01f;
}

void BattleDataClass::settleBonuses() {
    _BattleGetItem& loot = *m_pGetItem;
    // Works on the totals, so it must follow the last drop. It assigns instead of adding, so a
    // second call changes nothing.
    loot.m_nPlusExp = scaled(loot.m_nExp, loot.m_fPlusExp);
    loot.m_aPlusItem[ItemKind::Gold] = scaled(loot.m_aItem[ItemKind::Gold], loot.m_fPlusGold);
}

void BattleDataClass::initNextRound() {
    // The wave indexes m_aEnemy and the stage's waves, so call this only while isLastWave is
    // false. Team gauges restart from zero, but hit points carry over.
    ++m_pStage->m_nWave;
    for (const auto& member : m_aUser)
        if (member)
            member->m_fGage = 0;
}

_BattleMonster* BattleDataClass::combatant(int side, int slot) const {
    // Enemies come from the current wave alone. The slot is used as an index, so rule out kNoSlot
    // first.
    return (side == Side::Team ? m_aUser : m_aEnemy[m_pStage->m_nWave])[slot].get();
}

_BattleMonster* BattleDataClass::living(int side, int slot) const {
    _BattleMonster* found = combatant(side, slot);
    return found && !found->m_bDie ? found : nullptr;
}

bool BattleDataClass::isWaveCleared() const {
    const int wave = m_pStage->m_nWave;
    return m_pStage->m_aKill[wave] >= stage().m_aWave[wave].m_nCount;
}

int BattleDataClass::getAtkTarget(int side, int slot) const {
    // The player's pick overrides the choice for the team, but only while that enemy lives.
    const int pick = m_pStage->m_nTarget;
    if (side == Side::Team && pick != kNoSlot && living(Side::Enemy, pick))
        return pick;
    const _BattleMonster* attacker = combatant(side, slot);
    if (!attacker)
        return kNoSlot;
    return side == Side::Team ? weakestEnemyFor(attacker->m_pMonster->m_nType) : randomTeamMember();
}

int BattleDataClass::weakestEnemyFor(int attackerType) const {
    const auto toughness = [&](int slot) {
        const _BattleMonster& enemy = *combatant(Side::Enemy, slot);
        // Pairs compare by type first and rank second, and the minus sign puts a favourable type
        // lowest. An enemy the attacker beats at rank 9, (-1, 9), goes before an even one at rank
        // 2, (0, 2). On a tie the lower slot stays.
        return std::pair(-getTypeCompare(attackerType, enemy.m_pMonster->m_nType), rankOf(enemy));
    };
    int weakest = kNoSlot;
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (living(Side::Enemy, slot) && (weakest == kNoSlot || toughness(slot) < toughness(weakest)))
            weakest = slot;
    return weakest;
}

int BattleDataClass::randomTeamMember() const {
    int chosen = kNoSlot;
    int seen = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!living(Side::Team, slot))
            continue;
        // Picks evenly in one pass. With three living members, the second replaces the first one
        // time in two and the third replaces the holder one time in three, leaving each with a
        // third.
        if (seen == 0 || randomInt(0, seen) == 0)
            chosen = slot;
        ++seen;
    }
    return chosen;
}

// Both slots must hold a fighter, as the records are dereferenced without a test.
void BattleDataClass::set_HitData(int side, int attackerSlot, int defenderSlot) {
    const _MonsterBattleDB& attacker = *combatant(side, attackerSlot)->m_pMonster;
    const _MonsterBattleDB& defender = *combatant(otherSide(side), defenderSlot)->m_pMonster;
    _BattleHit& hit = *m_pHitData;

    // One roll serves the attacker, and its type decides what the skill does. The defender rolls
    // separately, and only if it is of the Defense type.
    const bool skill = skillFires(attacker);
    hit.m_bHardHit = skill && attacker.m_nType == CreatureType::Attack;
    hit.m_bSpeedUp = skill && attacker.m_nType == CreatureType::Agility;
    hit.m_bSucking = skill && attacker.m_nType == CreatureType::Health;
    hit.m_bDefense = defender.m_nType == CreatureType::Defense && skillFires(defender);

    int damage = attacker.m_nAtk;
    if (hit.m_bHardHit)
        damage = scaled(damage, 1.5f);
    if (hit.m_bDefense)
        damage = scaled(damage, 0.5f);
    // The type shifts the damage by half, after skill and guard. With neither, an attack of 101
    // deals 151 with the stronger type, 101 on even terms and 50 with the weaker.
    const int advantage = damage * getTypeCompare(attacker.m_nType, defender.m_nType);
    hit.m_nDamage = truncateToInt(static_cast<float>(damage) + static_cast<float>(advantage) * 0.5f);

    hit.m_bDie = set_Hp(otherSide(side), defenderSlot, -hit.m_nDamage);
    // Heals half the calculated damage, even if the defender had fewer hit points left; set_Hp
    // stops at the maximum.
    if (hit.m_bSucking)
        set_Hp(side, attackerSlot, hit.m_nDamage / 2);
}

bool BattleDataClass::set_Hp(int side, int slot, int amount) {
    _BattleMonster* target = combatant(side, slot);
    if (!target)
        return false;
    target->m_nHp = std::clamp(saturatingAdd(target->m_nHp, amount), 0, target->m_nMaxHp);
    // Looks only at the result, so each call that leaves an enemy at zero books loot. An enemy at
    // zero must not be hit again.
    if (target->m_nHp > 0)
        return false;
    if (side == Side::Enemy) {
        set_DropItem(slot);
        set_GetExp(slot);
    }
    return true;
}

void BattleDataClass::set_DropItem(int slot) {
    const ModeLoot& mode = kModeLoot[stage().m_nMode];
    // The draw runs from 0 to 99 and the bound is included, so gems drop in 1 percent of cases at
    // difficulty 0 and 24 percent at 23. m_pDropItem holds just the latest drop, while m_pGetItem
    // sums them.
    if (randomInt(0, 99) <= difficultyOf(stage()))
        *m_pDropItem = {ItemKind::Gems, randomInt(mode.fewestGems, mode.mostGems)};
    else
        *m_pDropItem = {ItemKind::Gold, goldDrop(rankOf(*combatant(Side::Enemy, slot)) - 1)};
    m_pGetItem->m_aItem[m_pDropItem->m_nType] += m_pDropItem->m_nCount;
}

void BattleDataClass::set_GetExp(int slot) {
    m_pGetItem->m_nExp += LvDBClass::getBattleExp(rankOf(*combatant(Side::Enemy, slot)));
}

void BattleDataClass::set_Die(int side, int slot) {
    // living returns null for someone already marked, so a repeated call cannot count a death
    // twice. Kills go to the current wave, so this must run before the wave advances.
    _BattleMonster* fallen = living(side, slot);
    if (!fallen)
        return;
    ++(side == Side::Team ? m_nUserDieCount : m_pStage->m_aKill[m_pStage->m_nWave]);
    fallen->m_bDie = true;
}

int BattleDataClass::getTypeCompare(int attackerType, int defenderType) {
    // A type outside the table counts as even, with 0.
    const auto isType = [](int type) { return type >= 0 && type < kTypeCount; };
    return isType(attackerType) && isType(defenderType) ? kAdvantage[attackerType][defenderType] : 0;
}
