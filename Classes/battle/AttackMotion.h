#pragma once

#include "engine/Action.h"

/// How far above its slot a flying creature stays.
inline constexpr float kFlightHeight = 20;
inline constexpr int kAttackMotionCount = 9;

/// Who attacks whom, as far as the motion cares.
struct AttackRoute {
    engine::Vec2 home;   ///< The attacker's slot.
    engine::Vec2 target; ///< The defender's slot.
    float facing = 1;    ///< 1 to the right, -1 to the left.
    bool mirrored = false;
    float shadowLift = 0;
    float timeUnit = 1;
};

/// Three timelines that keep step. The glow is the creature's child, so it only turns and vanishes with it.
struct AttackMotion {
    engine::Action body;
    engine::Action shadow;
    engine::Action glow;
};

/// One of the nine ways to the target and back. The body runs `contact` as it strikes.
AttackMotion attackMotion(int motion, const AttackRoute& route, engine::Action contact);

/// Pairs of hops on the spot, tilting first by `degrees` and then the other way.
engine::Action hops(int pairs, float secondsEach, float height, float degrees);
