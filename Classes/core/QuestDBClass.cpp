/*
 * Builds quest levels from a table of ladders, one for each quest type. `getQuest` turns a saved
 * level into the number n, feeds it to the ladder's goal and reward formulas, and picks the texts
 * in the current language. The formulas use plain `int` arithmetic, so they rely on `getQuest` to
 * keep n small.
 */
#include "core/QuestDBClass.h"

#include "core/Helpers.h"
#include "core/Translation.h"

#include <array>

// `getQuest` copies the texts into strings, so a change of language shows only in quests fetched
// afterwards.
int QuestDBClass::m_nTextType = Language::Korean;

namespace {

/// Takes the level's number n, which counts from 1.
using Formula = int (*)(int n);

// A quest's whole progression. Its position in `kLadders` is its type, so reordering the rows
// would give saved levels and counts to other quests.
struct Ladder {
    Translation name;
    Translation unit;
    // Valid saved levels before the finish run from 0 to this minus 1. Raising it also raises the
    // largest n that the formulas must withstand.
    int levels;
    int progress;
    // Gives the counter value to reach, not the amount to add since the last level.
    Formula goal;
    int rewardType;
    Formula reward;
};

// The factor is a template argument so that each instance is a plain function that fits `Formula`.
template <int Factor>
int linear(int n) {
    return n * Factor;
}

template <int Factor>
int square(int n) {
    return n * n * Factor;
}

// The steepest goal: with factor 1000, n = 121 gives 1,771,561,000, and n = 130 would already
// overflow an `int`.
template <int Factor>
int cube(int n) {
    return n * n * n * Factor;
}

// For goals whose starting value is 1: the first level, n = 1, asks for 2.
int next(int n) {
    return n + 1;
}

/// Two fifths of the egg lab's price at grade n.
int eggGradeReward(int n) {
    // The grade enters in steps of three. For n = 4, g is 1 and the price is 16,000 + 1000 + 700 =
    // 17,700, which pays 7080. The last term overflows from n = 60, while this quest's 58 levels
    // keep n at 59 or less.
    const int g = n / 3;
    const float price =
        static_cast<float>((g + 1) * n * 1000 * (g + 1)) + 1000.0f + static_cast<float>(g * g * g * g * g * 700);
    return truncateToInt(price * 0.4f);
}

/// Steeper with each mode.
int clearAreaReward(int n) {
    // The boundaries fall after each block of `kAreaCount` stages, so n counts stages across the
    // modes in one sequence.
    if (n <= kAreaCount)
        return n * 5 + 5;
    return n <= 2 * kAreaCount ? n * 10 : n * 15 - 5;
}

using ItemKind::Gems;
using ItemKind::Gold;
using QuestProgress::Add;
using QuestProgress::KeepMaximum;

// clang-format off
constexpr std::array<Ladder, kQuestCount> kLadders{{
    {{"Earn golds", "골드 획득하기"}, {"", "골드"},
     120, Add, cube<1000>, Gems, [](int n) { return n * 5 + 5; }},
    {{"Earn gems", "보석 획득하기"}, {"", "개"},
     200, Add, square<20>, Gold, square<100>},
    {{"Hatch eggs", "알 부화시키기"}, {"", "회"},
     200, Add, square<15>, Gold, square<100>},
    {{"Synthesize Pebblekin", "콩돌이 합성하기"}, {"", "회"},
     200, Add, square<10>, Gems, [](int) { return 10; }},
    {{"New Pebblekin", "더 강한 콩돌이 얻기"}, {"acquisition", "콩돌이 획득"},
     72, KeepMaximum, linear<1>, Gold, square<100>},
    {{"Research eggs", "알연구 하기"}, {"Research", "연구"},
     58, KeepMaximum, next, Gold, eggGradeReward},
    {{"Ranch level up", "목장Lv 올리기"}, {"", "달성"},
     59, KeepMaximum, next, Gems, [](int n) { return (n + 1) / 10 * 10 + 10; }},
    {{"Train in the gym", "체육관에서 훈련하기"}, {"", "달성"},
     200, KeepMaximum, linear<1>, Gems, linear<2>},
    {{"Buy a drink", "음료 구입하기"}, {"", "회"},
     200, Add, linear<10>, Gems, [](int n) { return (n - 1) / 10 * 10 + 10; }},
    {{"Explore", "탐험하기"}, {"", "회"},
     200, Add, square<3>, Gold, square<100>},
    {{"Clear the stage", "스테이지 클리어하기"}, {"clear", "클리어"},
     24, KeepMaximum, linear<1>, Gems, clearAreaReward},
    {{"Exchange Ruby", "루비 교환하기"}, {"", "회"},
     200, Add, square<1>, Gems, [](int n) { return (n + 4) * 2; }},
}};
// clang-format on

} // namespace

// The type indexes the table unchecked and must be a valid quest kind. The result keeps the level
// as passed; only n is clamped.
std::unique_ptr<_QuestDB> QuestDBClass::getQuest(int type, int level) {
    const Ladder& ladder = kLadders[type];
    // A finished quest is still asked for. Further up the formulas would overflow.
    const int n = std::clamp(level, 0, ladder.levels) + 1;
    return std::make_unique<_QuestDB>(_QuestDB{
        .m_nType = type,
        .m_nLv = level,
        .m_nMaxLv = ladder.levels,
        .m_sName = ladder.name.in(m_nTextType),
        .m_sUnit = ladder.unit.in(m_nTextType),
        .m_nGoal = ladder.goal(n),
        .m_nRewardType = ladder.rewardType,
        .m_nReward = ladder.reward(n),
    });
}

int QuestDBClass::levelCount(int type) {
    return kLadders[type].levels;
}

int QuestDBClass::progressMode(int type) {
    return kLadders[type].progress;
}
