#pragma once

/// The wall clock as it is stored with eggs, drinks and events: seconds that wrap every 356 days.
namespace GameClock {

inline constexpr int kPeriod = 30'758'400;

/// From 0 to `kPeriod` - 1.
int now();

/// The seconds from a stored value to `current`, across a wrap too. Negative when the clock was set back.
/// Never subtract clock values by hand.
int elapsedSince(int stored, int current = now());

} // namespace GameClock
