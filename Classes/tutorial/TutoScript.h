#pragma once

// What a step of the tutorial consists of. The steps themselves are the table in TutoScript.cpp.

#include "core/Sounds.h"
#include "tutorial/TutoTargets.h"

/// The steps that are named outside the table. Every step from `Gym` on belongs to one of the later tutorials.
namespace TutoStep {
enum : int {
    AfterGiftCreature = 47,
    WorldMap = 51,
    BattleStart = 58,
    BattleWon = 61,
    BattleResult = 62,
    Farewell = 63,
    Gym = 70,
    Ruby = 76,
    Transcendence = 82
};
}

/// The finished actions that other classes report with `TutoLayer::saveTutoSrcIn`.
namespace TutoSource {
enum : int { CreaturesSaved, TeamFilled, EggUpgraded, RubiesExchanged };
}

enum class TutoKind { None, Text, Touch, Drag };

/// What follows a step.
enum class TutoNext {
    Following,
    FollowingIfPopup,    ///< Stops unless the ranch shows a new creature or a level-up.
    FollowingAfterFight, ///< The battle first runs by itself for a while.
    Interrupted,         ///< The step that a detour has put off.
    ResumeBattle,        ///< Stops, and lets the battle go on.
    Stop,
};

/// What a step records, and when.
struct TutoSave {
    enum class What { Nothing, Progress, GymDone, RubyDone, TranscendenceDone };
    /// The player's own last tap or drop, as opposed to a `TutoSource`.
    static constexpr int kOnCompletion = -1;

    What what = What::Nothing;
    int resumeAt = 0; ///< For `Progress`: the step with which a restarted game goes on.
    int trigger = kOnCompletion;
};

/// How the target of a touch step answers the finger.
struct TutoPress {
    const char* sound = sfx::kButton;
    bool grows = true;
    bool actsAtOnce = false; ///< On the press, not on the release.
};

/// The target that completed a touch step, and where the finger was.
struct TutoChoice {
    int index = 0;
    engine::Vec2 at;
};

struct TutoStepInfo {
    using Condition = bool (*)(const TutoLayer&);
    using Action = void (*)(const TutoLayer&, const TutoChoice&);

    int number = 0;
    TutoKind kind = TutoKind::None;

    // Text steps.
    Condition needs = nullptr; ///< Passed over unless this holds.
    float delay = 0;           ///< Seconds before the box pops in.

    // Touch steps.
    TutoTargets (*targets)(const TutoLayer&) = nullptr; ///< Passed over when there is none.
    TutoPress press{};
    Condition ready = nullptr; ///< A release does nothing until this holds.

    // Drag steps.
    TutoGesture gesture = TutoGesture::Merge;

    Action action = nullptr; ///< A touch step's work, or a text step's gift.
    float wait = 0;          ///< Seconds that the scene stays locked while the action plays out.
    TutoSave save{};
    TutoNext next = TutoNext::Following;
};

/// Null for a number that is no step.
const TutoStepInfo* findTutoStep(int number);

/// The touch step that closes a popup which the ranch has opened in the way of `step`, if it has.
const TutoStepInfo* findTutoDetour(const TutoLayer& overlay, const TutoStepInfo& step);
