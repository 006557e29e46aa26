/*
 * Builds the enemy waves of one battle from a mode and a stage number. getStage splits the stage
 * into area and round, looks up the patterns for that mode and round, and has makeWave turn each
 * into slots. A pattern fixes the layout and the grades, while enemyKind picks the one kind that
 * fills the whole wave.
 */
#include "core/StageDBClass.h"

#include <string_view>

namespace {

/// A wave is its five slots: a digit is an enemy of that grade, a dash is an empty slot.
using Pattern = std::array<std::string_view, kMaxWaves>;

constexpr Grid<Pattern, kModeCount, kRoundCount> kPatterns{{
    {{
        {"-0000"},
        {"10000"},
        {"-1100", "1--00"},
        {"-2211", "2--11"},
        {"22211", "-2211"},
    }},
    {{
        {"-0000", "0--00"},
        {"10000", "1--00"},
        {"-1100", "1--00", "-11--"},
        {"-2200", "-2211", "2--11"},
        {"-2211", "22211", "-2211"},
    }},
    {{
        {"00000", "10000", "11100"},
        {"10000", "11100", "21100", "0----"},
        {"11100", "21100", "21111", "1----"},
        {"21100", "21111", "22211", "2----"},
        {"21111", "22211", "22222", "0----"},
    }},
}};

int enemyKind(const _StageDB& stage, int wave) {
    const int area = stage.m_nArea;
    // The boss ignores the mode table: area 5 gives 5 / 4 + 5 + 21 = 27, or 29 in the last round.
    if (wave == kBossWave)
        return area / 4 + area + (stage.m_nRound == kLastRound ? 23 : 21);
    const std::array kindByMode{area, area + 4, 2 * area + 11};
    return kindByMode[stage.m_nMode];
}

_WaveDB makeWave(std::string_view slots, int kind) {
    _WaveDB wave;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (slots[slot] == '-')
            continue;
        wave.m_aKind[slot] = kind;
        wave.m_aGrade[slot] = slots[slot] - '0';
        ++wave.m_nCount;
    }
    return wave;
}

} // namespace

std::unique_ptr<_StageDB> StageDBClass::getStage(int mode, int stage) {
    auto record = std::make_unique<_StageDB>();
    record->m_nStage = stage;
    record->m_nMode = mode;
    record->m_nArea = stage / kRoundCount;
    record->m_nRound = stage % kRoundCount;
    // Division truncates toward zero, so stage -1 gives area 0 and round -1. The sign needs its
    // own test before the round indexes the table.
    if (mode < 0 || mode >= kModeCount || stage < 0 || record->m_nArea >= kAreaCount)
        return record;

    const Pattern& pattern = kPatterns[mode][record->m_nRound];
    // Patterns left out of a table row are empty views, and the first one ends the battle.
    for (int wave = 0; wave < kMaxWaves && !pattern[wave].empty(); ++wave) {
        record->m_aWave[wave] = makeWave(pattern[wave], enemyKind(*record, wave));
        ++record->m_nWaveCount;
    }
    return record;
}
