#pragma once

/// The draw orders on the battle's layer.
namespace BattleZ {

enum : int {
    Background = 0,
    Shadow = 1,
    // The combatants lie in between: see `atHeight`.
    Gauge = 1081,
    Target,
    Balloon,
    Word,
    Number,
    Hud,
    HudText,
    Banner,
    Cover,
    EndScreen = 1091,
    RetryBox,
    RetryButton,
    Pause,
    Guide, ///< The story and the tutorial.
};

/// A creature that stands lower on the screen is nearer.
constexpr int atHeight(float y) {
    return static_cast<int>(1082 - y + 15);
}

} // namespace BattleZ
