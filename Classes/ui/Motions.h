#pragma once

// Timelines that several screens share.

#include "engine/Action.h"

/// The endless breathing of a standing creature, about its scale.
engine::Action breathing(float scale = 1, float secondsPerBreath = 1);

/// A dropped coin's three dwindling bounces, the first of which also takes it `fall` down to the ground.
/// The other arguments are factors on their width, height and time.
engine::Action coinBounces(float direction, float lift, float pace, float fall);

/// How a menu or a popup springs open, and shrinks away.
engine::Action popIn();
engine::Action popOut();
