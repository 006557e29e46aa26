#pragma once

#include "engine/Engine.h"
#include "headless/HeadlessHost.h"
#include "stress/Dice.h"

#include <functional>
#include <map>

/// Does at random whatever a player and a device can do to a running game. It looks at the screen only
/// to aim, because blind taps would hardly ever get beyond the ranch.
class RandomPlayer {
public:
    /// `afterEachCall` runs after each call into the game: a frame, a touch, a key, leaving or returning.
    RandomPlayer(platform::HeadlessHost& host, Dice& dice, std::function<void()> afterEachCall = {})
        : m_host(host), m_dice(dice), m_afterEachCall(std::move(afterEachCall)) {}

    /// One move and the pause after it. Fingers may stay down, and the game is left in the foreground.
    void move();
    void liftFingers();

    /// The frames that the game has run in this player's moves.
    int frames() const { return m_frames; }

private:
    static constexpr int kFingerCount = 3;

    void tapWidget();
    void tapAnywhere() { tap(anywhere()); }
    void drum();
    void tapTwoAtOnce();
    void dragAnywhere();
    void dragCreature();
    void headForBattle();
    void catchEvent();
    void followTutorial();
    void holdWidget() { press(widget()); }
    void moveHeldFinger();
    void endHeldFinger();
    void pressBack();
    void leaveAndReturn();
    void shiftClock();
    void changeVideoOutcome();
    void answerVideoUnasked();
    void watch();

    engine::Vec2 anywhere();
    engine::Vec2 widget();

    /// Returns the finger, which is a free one if there is any.
    int press(engine::Vec2 at);
    void touch(engine::TouchPhase phase, engine::Vec2 at, int finger);
    void tap(engine::Vec2 at);
    void drag(engine::Vec2 from, engine::Vec2 to);
    void step(int frames);
    void called();

    platform::HeadlessHost& m_host;
    Dice& m_dice;
    std::function<void()> m_afterEachCall;
    /// Such a player keeps at the battles for long enough to win some.
    bool m_warlike = m_dice.oneIn(3);
    std::map<int, engine::Vec2> m_fingersDown;
    int m_frames = 0;
};
