/*
 * Reduces wall time to a wrapping range and measures spans across the wrap.
 */
#include "core/GameClock.h"

#include "core/Helpers.h"
#include "engine/Services.h"

#include <cstdint>

int GameClock::now() {
    // The second remainder keeps the result from 0 up even for a negative time.
    return static_cast<int>((engine::unixSeconds() % kPeriod + kPeriod) % kPeriod);
}

int GameClock::elapsedSince(int stored, int current) {
    const std::int64_t difference = std::int64_t{current} - stored;
    // Only a drop of more than half a period counts as a wrap: from 30,758,000 to 100 gives 500
    // seconds. A smaller drop stays negative.
    const bool wrapped = difference < -kPeriod / 2;
    return saturate(wrapped ? difference + kPeriod : difference);
}
