#pragma once

#include "battle/BattleRecords.h"

class BattleScene;

/// Indices into `BattleDataClass::m_aBuff`, and the drink behind each.
namespace BattleBuff {
enum : int { Power, Health, Experience };
}
inline constexpr std::array<int, 3> kBattleDrinks{Drink::Power, Drink::Health, Drink::Experience};

/// The rules and the records of one battle: who fights, who hits whom for how much, and what it pays.
/// It draws nothing and stores nothing.
class BattleDataClass {
public:
    /// Sets up the round that `g_GData` names, with the saved team. The rules need no scene.
    void init(BattleScene* layer = nullptr);
    void release();

    void initNextRound();

    /// The slot on the other side that this combatant attacks, or `kNoSlot`.
    int getAtkTarget(int side, int slot) const;
    /// Resolves one hit into `m_pHitData` and applies it.
    void set_HitData(int side, int attackerSlot, int defenderSlot);
    /// Adds to the hit points; true when none are left. An enemy's loot is booked then.
    bool set_Hp(int side, int slot, int amount);
    void set_Die(int side, int slot);
    /// 1 when the attacker's type beats the defender's, -1 when it is beaten, else 0.
    static int getTypeCompare(int attackerType, int defenderType);

    /// Turns the bonus rates into amounts, at the victory.
    void settleBonuses();

    const _StageDB& stage() const { return *m_pStage->m_pStageDB; }
    /// Null for an empty slot.
    _BattleMonster* combatant(int side, int slot) const;
    /// Null for the dead too.
    _BattleMonster* living(int side, int slot) const;
    bool isWaveCleared() const;
    bool isLastWave() const { return m_pStage->m_nWave >= stage().m_nWaveCount - 1; }
    bool isBossWave() const { return m_pStage->m_nWave == kBossWave; }
    bool isTeamBeaten() const { return m_nUserDieCount >= m_nUserCount; }

    BattleScene* m_pLayer = nullptr;
    int m_nUserCount = 0;
    int m_nUserDieCount = 0;
    std::unique_ptr<_BattleStage> m_pStage;
    std::array<std::unique_ptr<_BattleMonster>, kSlotCount> m_aUser;
    Grid<std::unique_ptr<_BattleMonster>, kMaxWaves, kSlotCount> m_aEnemy;
    std::unique_ptr<_BattleHit> m_pHitData;
    std::unique_ptr<_BattleGetItem> m_pGetItem;
    std::unique_ptr<_BattleDropItem> m_pDropItem;
    /// The drinks that ran when the battle began. They last for all of it.
    std::array<bool, kBattleDrinks.size()> m_aBuff{};

private:
    void initBuffData();
    void initStageData();
    void initMonsterData();
    void initGetItemData();
    void releaseStageData() { m_pStage.reset(); }
    void releaseMonsterData();
    void releaseGetItemData() { m_pGetItem.reset(); }

    std::unique_ptr<_BattleMonster> makeTeamMember(int id) const;
    std::unique_ptr<_BattleMonster> makeEnemy(int wave, int slot) const;
    int weakestEnemyFor(int attackerType) const;
    int randomTeamMember() const;
    void set_DropItem(int slot);
    void set_GetExp(int slot);
};
