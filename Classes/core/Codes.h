#pragma once

// The game's shared vocabulary. Codes that index arrays are plain ints, grouped in namespaces.

#include <array>
#include <cstddef>

/// `Grid<int, 3, 8>` is an array of 3 arrays of 8 ints.
template <typename T, std::size_t N, std::size_t... Rest>
struct GridOf {
    using Type = std::array<typename GridOf<T, Rest...>::Type, N>;
};
template <typename T, std::size_t N>
struct GridOf<T, N> {
    using Type = std::array<T, N>;
};
template <typename T, std::size_t... Sizes>
using Grid = typename GridOf<T, Sizes...>::Type;

enum class SceneType { Title, Intro, Ranch, WorldMap, Battle };

namespace Language {
enum : int { Korean, English };
}
inline constexpr int kLanguageCount = 2;

namespace GameOption {
enum : int { Music, Effects, Vibration };
}
inline constexpr int kOptionCount = 3;

/// What a drop, an event or a quest pays.
namespace ItemKind {
enum : int { Gold, Gems, Eggs };
}
inline constexpr int kItemKindCount = 3;

/// What the pending rewarded video pays.
namespace AdsType {
enum : int { Drink, EventItem };
}

// The world map.

namespace MapMode {
enum : int { Normal, Hard, Master };
}
inline constexpr int kModeCount = 3;
inline constexpr int kAreaCount = 8;
inline constexpr int kRoundCount = 5;
inline constexpr int kLastArea = kAreaCount - 1;
inline constexpr int kLastRound = kRoundCount - 1;
inline constexpr int kMaxStars = 3;
inline constexpr int kStarRewardCount = 3;
/// Places on either side of a battle.
inline constexpr int kSlotCount = 5;
inline constexpr int kMaxWaves = 4;

// Creatures.

namespace CreatureType {
enum : int { Attack, Defense, Agility, Health };
}
inline constexpr int kTypeCount = 4;
inline constexpr int kGradeCount = 3;
/// Kinds that have a name and a place in the book. Kind k + 12 is the transcendent form of kind k.
inline constexpr int kBookKindCount = 12;
inline constexpr int kKindCount = 2 * kBookKindCount;
inline constexpr int kBookLineCount = kBookKindCount * kTypeCount;
inline constexpr int kRankCount = kKindCount * kGradeCount;
inline constexpr int kCreatureIdCount = kRankCount * kTypeCount;

constexpr int creatureId(int kind, int type, int grade) {
    return (kind * kTypeCount + type) * kGradeCount + grade;
}
constexpr int creatureKind(int id) {
    return id / (kTypeCount * kGradeCount);
}
constexpr int creatureType(int id) {
    return id / kGradeCount % kTypeCount;
}
constexpr int creatureGrade(int id) {
    return id % kGradeCount;
}
/// The rank as it is shown, from 1 to 72.
constexpr int creatureRank(int kind, int grade) {
    return kind * kGradeCount + grade + 1;
}
/// The line of the book, and the index of the name. A transcendent kind shares its ordinary kind's.
constexpr int bookLine(int kind, int type) {
    return kind % kBookKindCount * kTypeCount + type;
}

namespace BookFlag {
enum : int { Unseen, Found, Rewarded };
}

// The ranch.

/// No experience is gained from this ranch level on.
inline constexpr int kTopRanchLevel = 70;
inline constexpr int kTopEggGrade = 59;
/// The gym can raise a type no further. Its price and bonuses there still fit an int.
inline constexpr int kTopGymLevel = 99'999;
/// The stored step of a finished main tutorial.
inline constexpr int kTutorialFinished = 64;
/// The only steps that a save may hold, in rising order.
inline constexpr std::array kTutorialResumeSteps{
    0, 3, 6, 8, 13, 19, 22, 25, 32, 33, 38, 43, 45, 47, 49, 63, kTutorialFinished};

namespace Drink {
enum : int {
    VideoRank,  ///< One rank more at a hatch; bought by watching a video.
    BonusRank,  ///< The same; earned by five video drinks.
    EggTime,    ///< Eggs take 20 % less time.
    Experience, ///< 20 % more experience.
    Power,      ///< 20 % more attack in battle.
    Health,     ///< 20 % more hit points in battle.
};
}
inline constexpr int kDrinkCount = 6;
inline constexpr int kDrinkSeconds = 600;
inline constexpr int kVideoDrinksPerBonus = 5;

namespace QuestKind {
enum : int {
    EarnGold,
    EarnGems,
    Hatch,
    Merge,
    HighestRank,
    EggGrade,
    RanchLevel,
    GymLevel,
    BuyDrink,
    Explore,
    ClearArea,
    ExchangeRuby,
};
}
inline constexpr int kQuestCount = 12;

/// How a report moves a quest's counter.
namespace QuestProgress {
enum : int { Add, KeepMaximum };
}
