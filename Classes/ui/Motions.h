#pragma once

// Timelines that several screens share.

#include "engine/Action.h"

/// The endless breathing of a standing creature.
engine::Action breathing();

/// How a menu or a popup springs open, and shrinks away.
engine::Action popIn();
engine::Action popOut();
