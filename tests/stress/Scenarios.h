#pragma once

// Moments at which a kill is most likely to find a save that the player never saw: a player who does one
// thing over and over while the game's own timers flush in between.

#include "common/BufferedStore.h"
#include "engine/Engine.h"
#include "headless/HeadlessHost.h"
#include "stress/Dice.h"

#include <functional>
#include <string>
#include <vector>

/// Calls into the running game, each followed by `afterEachCall`.
class Driver {
public:
    Driver(platform::HeadlessHost& host, Dice& dice, std::function<void()> afterEachCall)
        : m_host(host), m_dice(dice), m_afterEachCall(std::move(afterEachCall)) {}

    Dice& dice() { return m_dice; }

    void step(int frames = 1);
    void stepSeconds(float seconds) { step(static_cast<int>(seconds * platform::HeadlessHost::kFramesPerSecond)); }
    /// A few frames between the press and the lift, as a finger takes.
    void tap(engine::Vec2 at);
    void tap(const engine::Node* node);
    void drag(engine::Vec2 from, engine::Vec2 to);
    void back();

private:
    void touch(engine::TouchPhase phase, engine::Vec2 at);
    void called();

    platform::HeadlessHost& m_host;
    Dice& m_dice;
    std::function<void()> m_afterEachCall;
};

struct Scenario {
    std::string name;
    /// Writes the save that it starts from, in a game of its own.
    platform::StoreEntries (*save)(Dice& dice);
    /// Opens its scene in a game that has booted, and plays until the process is killed.
    void (*play)(Driver& driver);
};

/// Hatching streaks at ranch levels 1, 30 and 60, often with rank drinks that run out: level-ups flush
/// between hatches, and at 30 and 60 the egg timer too. Drinks and an event coming due; automatic merging
/// and team filling; drags to and from the team; purchases in every menu; the end of a battle.
const std::vector<Scenario>& killScenarios();
