#pragma once

#include <memory>

/// What a ranch level gives.
struct _LvDB {
    int m_nLv = 0;
    int m_nEggTime = 0;  ///< Seconds per egg.
    int m_nMaxEgg = 0;   ///< Eggs are laid only while there are fewer than this.
    int m_nBonusPer = 0; ///< Reward bonus in percent.
};

/// The formulas of ranch levels and experience. A rank is the shown one, from 1 to 72.
class LvDBClass {
public:
    static std::unique_ptr<_LvDB> getLv(int level);
    /// The experience needed to leave the level.
    static int getMaxExp(int level);

    static int getHatchExp(int rank);
    static int getComposeExp(int rank);
    static int getBattleExp(int rank);
};
