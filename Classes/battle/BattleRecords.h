#pragma once

// The records of one battle, which `BattleDataClass` owns and the rest of the battle reads.

#include "core/Codes.h"
#include "core/MonsterDBClass.h"
#include "core/StageDBClass.h"

#include <array>
#include <memory>

/// An enemy slot always means that slot in the current wave.
namespace Side {
enum : int { Team, Enemy };
}
inline constexpr int kSideCount = 2;
inline constexpr int kNoSlot = -1;

constexpr int otherSide(int side) {
    return 1 - side;
}

/// The way a side faces along the x axis.
constexpr float facing(int side) {
    return side == Side::Team ? 1 : -1;
}

/// A battle drops the first two `ItemKind`s, gold and gems.
inline constexpr int kLootKindCount = 2;

/// One combatant.
struct _BattleMonster {
    std::unique_ptr<_MonsterBattleDB> m_pMonster; ///< Already raised by the bonuses below.
    float m_fGageMax = 1;
    float m_fGage = 0; ///< Fills in standby; the combatant attacks when it reaches `m_fGageMax`.
    int m_nMaxHp = 0;
    int m_nHp = 0;
    int m_nPlusAtk = 0;
    int m_nPlusHp = 0;
    int m_nPlusChance = 0;
    int m_nBoss = BossKind::None;
    bool m_bDie = false; ///< Set when the death has been shown, not at the fatal hit.
};

/// How far the battle has come.
struct _BattleStage {
    std::unique_ptr<_StageDB> m_pStageDB;
    int m_nWave = 0;
    std::array<int, kMaxWaves> m_aKill{};
    float m_fTime = 0;       ///< Real seconds, at either speed.
    int m_nTarget = kNoSlot; ///< The enemy that the player has picked.
};

/// The result of the last hit.
struct _BattleHit {
    bool m_bHardHit = false; ///< Half as much damage again.
    bool m_bSpeedUp = false; ///< The attacker's gauge restarts from half.
    bool m_bDefense = false; ///< Half the damage.
    bool m_bSucking = false; ///< The attacker heals half the damage.
    int m_nDamage = 0;
    bool m_bDie = false;
};

/// The loot. The bonuses on gold and experience are worked out from their rates at the victory.
struct _BattleGetItem {
    std::array<int, kLootKindCount> m_aItem{};
    std::array<int, kLootKindCount> m_aPlusItem{};
    int m_nExp = 0;
    int m_nPlusExp = 0;
    float m_fPlusExp = 0;
    float m_fPlusGold = 0;
};

/// The drop of the enemy killed last.
struct _BattleDropItem {
    int m_nType = ItemKind::Gold;
    int m_nCount = 0;
};
