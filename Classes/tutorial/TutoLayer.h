#pragma once

#include "ui/TouchFrame.h"
#include "ui/Typewriter.h"

/// The steps that the scenes start. Every step from `Gym` on belongs to one of the later tutorials.
namespace TutoStep {
enum : int {
    WorldMap = 51,
    BattleStart = 58,
    BattleWon = 61,
    BattleResult = 62,
    Gym = 70,
    Ruby = 76,
    Transcendence = 82
};
}

/// The finished actions that other classes report with `TutoLayer::saveTutoSrcIn`.
namespace TutoSource {
enum : int { CreaturesSaved, TeamFilled, EggUpgraded, RubiesExchanged };
}

/// The overlay that leads the player through numbered steps. While one runs, `m_bTutoOn` keeps the
/// scene and its menus from taking touches, and the overlay works their widgets in their place.
class TutoLayer : public TouchFrame, public Typewriter {
public:
    static engine::Ref<TutoLayer> create() { return createLayer<TutoLayer>(); }
    void init();
    /// Also ends the running step, so that the next scene takes its input.
    void release();

    /// The overlay must already be a child of the scene that the step belongs to.
    void startTuto(int step);
    /// Saves the progress if the running step was waiting for this `TutoSource`.
    void saveTutoSrcIn(int source);

    int m_nStep = 0;
};
