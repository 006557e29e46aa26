#pragma once

#include "core/Codes.h"

#include <memory>
#include <span>

/// A creature id, decoded.
struct _MonsterDB {
    int m_nID = 0;
    int m_nType = 0;
    int m_nKind = 0;
    int m_nGrade = 0;
};

/// The bonuses, in percent, of a gym level and of the next one.
struct _TypeLvDB {
    float m_fAtk = 0;
    float m_fHp = 0;
    float m_fChance = 0;
    float m_fNextAtk = 0;
    float m_fNextHp = 0;
    float m_fNextChance = 0;
    int m_nPrice = 0; ///< Gems for the next level.
};

/// A creature as it fights, before drinks and the gym.
struct _MonsterBattleDB : _MonsterDB {
    int m_nHp = 0;
    int m_nAtk = 0;
    int m_nChance = 0; ///< Skill chance in thousandths.
    bool m_bFly = false;
    int m_nAtkType = 0; ///< Attack motion, from 0 to 8.
    int m_nHitEff = 0;  ///< Hit picture, 0 or 1.
};

/// Master mode ends rounds 1 to 3 with a round boss and an area's last round with the area boss.
namespace BossKind {
enum : int { None, Round, Area };
}

/// The creatures' identities, gym bonuses, battle statistics and names.
class MonsterDBClass {
public:
    static std::unique_ptr<_MonsterDB> getMonster(int id);
    static std::unique_ptr<_TypeLvDB> getTypeLv(int level);
    /// A team member is asked for with the defaults.
    static std::unique_ptr<_MonsterBattleDB> getMonsterBattle(int id, int mode = MapMode::Normal,
                                                              int boss = BossKind::None, int area = 0);

    /// The name of a `bookLine`; empty for an unknown line or language.
    static const char* name(int line);
    /// Copies the name, or leaves `dst` alone when there is none.
    static void getName(int line, std::span<char> dst);

    /// The `Language` of the names.
    static int m_nTextType;
};
