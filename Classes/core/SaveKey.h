#pragma once

/// The codes under which GDataClass stores its fields. A key is the code in decimal followed by each
/// index in decimal. Players' saves depend on these numbers.
enum class SaveKey {
    Exists = 404656,
    DataVersion = 561983,
    Level = 434244,
    Experience = 956495,
    EggCount = 292438,
    Gold = 923229,
    Cash = 293602,
    Ruby = 619384,
    Droppings = 925245,
    EggGrade = 279443,
    Book = 3473345,      ///< By kind, type and grade.
    DrinkTime = 9264142, ///< By drink.
    DrinkOn = 6122543,   ///< By drink.
    AdsCount = 284490,
    QuestLevel = 9125493, ///< By quest kind.
    QuestCount = 7218918, ///< By quest kind.
    Language = 5632672,
    Music = 5092252,
    Effects = 8944820,
    Vibration = 7294589,
    IntroViewed = 2339394,
    SpeedX2 = 3925823,
    LastArea = 384384,    ///< By mode.
    LastRound = 832342,   ///< By mode.
    AreaOpen = 2813023,   ///< By mode and area.
    Stars = 3946382,      ///< By mode, area and round.
    StarReward = 8193245, ///< By mode, area and reward.
    Mode = 912582,
    LastEggTime = 823278,
    LastEventTime = 729478,
    GymLevel = 5492045, ///< By creature type.
    ModeOpen = 810372,
    TutoStep = 482039,
    TutoGym = 817430,
    FacebookDone = 829542,
    ReviewDone = 489232,
    TutoRuby = 716382,
    TutoTrans = 374509,
};

/// Whether a write is committed at once or waits for the next flush.
inline constexpr bool kFlush = true;
inline constexpr bool kNoFlush = false;
