/*
 * Builds the shared animations as actions for the caller to run; nothing here touches a node.
 */
#include "ui/Motions.h"

using namespace engine;

// Width and height change in opposite directions, so the creature seems to keep its volume. The
// scales are absolute: pass the sprite's own scale, or it jumps to another size. With scale 2 it
// swings between 1.98 by 2.04 and 2.02 by 1.96.
Action breathing(float scale, float secondsPerBreath) {
    const float half = secondsPerBreath / 2;
    return forever(sequence(scaleTo(half, 0.99f * scale, 1.02f * scale), scaleTo(half, 1.01f * scale, 0.98f * scale)));
}

Action coinBounces(float direction, float lift, float pace, float fall) {
    return sequence(jumpBy(0.6f * pace, {90 * direction, -fall}, 90 * lift),
                    jumpBy(0.4f * pace, {60 * direction, 0}, 60 * lift),
                    jumpBy(0.2f * pace, {30 * direction, 0}, 30 * lift));
}

// Overshoots full size briefly before settling at a scale of 1. The starting scale is left to the
// caller, who has to shrink the node first for it to spring open.
Action popIn() {
    return backOut(scaleTo(0.2f, 1));
}

// Swells slightly before shrinking to 0. The node is neither hidden nor removed by this, so that
// is left to the caller.
Action popOut() {
    return backIn(scaleTo(0.2f, 0));
}
