/*
 * Computes ranch level values and experience from closed formulas, with no tables or state.
 * Results are capped, so large levels level off instead of overflowing.
 */
#include "core/LvDBClass.h"

#include "core/Helpers.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kLargestEggCapacity = 40;

float rankExp(int rank) {
    return (static_cast<float>(rank) + 25.0f) + static_cast<float>(rank * rank) * 0.5f;
}

} // namespace

// Level 1 gives 15 seconds, 5 eggs and no bonus; level 11 gives 13 seconds, 10 eggs and 150
// percent. Egg time never falls below 1 second, and capacity reaches its cap at level 70.
std::unique_ptr<_LvDB> LvDBClass::getLv(int level) {
    return std::make_unique<_LvDB>(_LvDB{
        .m_nLv = level,
        .m_nEggTime = std::max(truncateToInt(15.0f - static_cast<float>(level - 1) * 0.2f), 1),
        .m_nMaxEgg = std::min(5 + level / 2, kLargestEggCapacity),
        .m_nBonusPer = (level - 1) * 15,
    });
}

int LvDBClass::getMaxExp(int level) {
    // Widened before multiplying, so that `saturate` sees the true product. `square / 4` drops the
    // remainder.
    const std::int64_t square = std::int64_t{level} * level;
    // The factor makes a jump: level 59 needs 2,349,675 and level 60 needs 12,600,000.
    const int steepness = level < 60 ? 1 : level < 65 ? 5 : 10;
    return saturate(steepness * square * (square / 4 - 5 * level + 100));
}

int LvDBClass::getHatchExp(int rank) {
    return truncateToInt(rankExp(rank));
}

int LvDBClass::getComposeExp(int rank) {
    return getHatchExp(rank);
}

int LvDBClass::getBattleExp(int rank) {
    // Rank 10 gives 85 for hatching and, from 42.5, 42 for a battle.
    return truncateToInt(rankExp(rank) * 0.5f);
}
