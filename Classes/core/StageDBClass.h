#pragma once

#include "core/Codes.h"

#include <array>
#include <memory>

/// Only master mode has a fourth wave, and that is its boss.
inline constexpr int kBossWave = 3;

/// The enemies of one wave, by their slots on the battlefield.
struct _WaveDB {
    static constexpr int kEmpty = -1;

    int m_nCount = 0;
    std::array<int, kSlotCount> m_aKind{kEmpty, kEmpty, kEmpty, kEmpty, kEmpty};
    std::array<int, kSlotCount> m_aGrade{kEmpty, kEmpty, kEmpty, kEmpty, kEmpty};
};

/// The waves of one battle, in fighting order.
struct _StageDB {
    int m_nStage = 0;
    int m_nMode = 0;
    int m_nArea = 0;
    int m_nRound = 0;
    int m_nWaveCount = 0;
    std::array<_WaveDB, kMaxWaves> m_aWave;
};

/// Composes the enemy waves of the world map's 120 battles.
class StageDBClass {
public:
    /// `stage` is area x 5 + round. A battle that is not on the map has no waves.
    static std::unique_ptr<_StageDB> getStage(int mode, int stage);
};
