/*
 * Builds an attack as three parallel sequences, for body, shadow and glow, out of nine short
 * scripts. attackMotion makes a Choreography for the route, lets the script chosen from the table
 * call its step methods in order, and then moves the finished sequences out. Timed steps go
 * through add, which pairs the body's action with one for the shadow and a wait of the same length
 * for the glow. The contact action goes into the body alone, just before the step in which the
 * attacker bounces off.
 */
#include "battle/AttackMotion.h"

#include <array>
#include <utility>
#include <vector>

using namespace engine;

namespace {

using Easing = Action (*)(Action);

Action linear(Action action) {
    return action;
}

/// Writes a motion step by step, for the body, its shadow on the ground and its glow at once.
/// Times are in the battle's time unit, and offsets count forwards, whichever way the attacker faces.
class Choreography {
public:
    // Both spots lie on the attacker's side of the target. For a target at x = 600 and facing 1,
    // front is 480 and approach 420; for facing -1 they are 720 and 780.
    Choreography(const AttackRoute& route, Action contact)
        : home(route.home), front(route.target - Vec2{120 * route.facing, 0}),
          approach(route.target - Vec2{180 * route.facing, 0}), m_route(route), m_contact(std::move(contact)) {}

    const Vec2 home;
    const Vec2 front;    ///< Where the strike starts.
    const Vec2 approach; ///< A step short of that.

    void pause(float time) { both(wait(seconds(time))); }

    // The shadow gets the horizontal part alone, so it stays on the ground while the body rises.
    void shift(float time, Vec2 offset, Easing ease = linear) {
        add(ease(moveBy(seconds(time), forwards(offset))), ease(moveBy(seconds(time), forwards({offset.x, 0}))));
    }

    /// A shift along the ground, which takes the shadow all the way.
    void sidle(float time, Vec2 offset) { both(moveBy(seconds(time), forwards(offset))); }

    void hopBy(float time, float distance, float height) {
        const Vec2 offset = forwards({distance, 0});
        add(jumpBy(seconds(time), offset, height), moveBy(seconds(time), offset));
    }

    void go(float time, Vec2 spot, Easing ease = linear) {
        add(ease(moveTo(seconds(time), spot)), ease(shadowTo(time, spot)));
    }

    // The body ends kFlightHeight above the spot, while the shadow goes to the ground under the
    // spot itself.
    void fly(float time, Vec2 spot) { add(moveTo(seconds(time), spot + Vec2{0, kFlightHeight}), shadowTo(time, spot)); }

    void leap(float time, Vec2 spot, float height, int jumps = 1) {
        add(jumpTo(seconds(time), spot, height, jumps), shadowTo(time, spot));
    }

    struct Gait {
        int pairs;
        float height;
        float degrees;
    };

    void trot(float time, Vec2 spot, Gait gait) {
        // Two hops make a pair, so four pairs in 1.2 time units give 0.15 units a hop, and the
        // hopping ends together with the slide. pairs must be above 0, as it divides here.
        const float eachHop = seconds(time) / static_cast<float>(2 * gait.pairs);
        add(together(moveTo(seconds(time), spot), hops(gait.pairs, eachHop, gait.height, gait.degrees)),
            shadowTo(time, spot));
    }

    // A trot ends on its second tilt, at -degrees, so each trot needs this after it to stand the
    // body upright.
    void straighten(float time) { add(rotateTo(seconds(time), 0), wait(seconds(time))); }

    void turn() {
        m_turned = !m_turned;
        // The flip is set from the starting state, not toggled: a mirrored attacker gets false at
        // the first turn and true again at the second. Scripts call this in pairs so that the
        // creature ends as it began.
        for (auto* steps : {&m_body, &m_shadow, &m_glow})
            steps->push_back(flipX(m_route.mirrored != m_turned));
    }

    /// Takes a second at either speed. The glow has a fade of its own, so it just goes out meanwhile.
    void teleport(Vec2 spot) {
        m_glow.push_back(hide());
        both(fadeOut(0.5f));
        // The jump to the new spot falls between the two fades, when body and shadow are both
        // invisible.
        add(place(spot), place(groundAt(spot)));
        both(fadeIn(0.5f));
        m_glow.push_back(show());
    }

    /// Makes contact, and bounces off.
    void strike() {
        hopBy(0.1f, -80, 30);
        // This must follow the bounce, because makeContact puts the contact before the last step
        // written. The hit then lands as the bounce begins.
        makeContact();
    }

    void strikeFromTheAir() {
        shift(0.1f, {-80, 80});
        makeContact();
    }

    // Empties the three lists, so the object is spent afterwards; callers have to std::move it to
    // get here.
    AttackMotion finish() && {
        return {sequence(std::move(m_body)), sequence(std::move(m_shadow)), sequence(std::move(m_glow))};
    }

private:
    float seconds(float time) const { return time * m_route.timeUnit; }
    Vec2 forwards(Vec2 offset) const { return {offset.x * m_route.facing, offset.y}; }
    Vec2 groundAt(Vec2 spot) const { return spot + Vec2{0, m_route.shadowLift}; }
    Action shadowTo(float time, Vec2 spot) const { return moveTo(seconds(time), groundAt(spot)); }

    void add(Action body, Action shadow) {
        // The duration has to be read before the next line moves the body away.
        m_glow.push_back(wait(body.duration()));
        m_body.push_back(std::move(body));
        m_shadow.push_back(std::move(shadow));
    }

    void both(const Action& step) { add(step, step); }
    /// At the start of the last step.
    void makeContact() { m_body.insert(m_body.end() - 1, m_contact); }

    AttackRoute m_route;
    Action m_contact;
    bool m_turned = false;
    std::vector<Action> m_body;
    std::vector<Action> m_shadow;
    std::vector<Action> m_glow;
};

// Runs for 0.5 + 0.5 + 0.2 + 0.1 + 0.2 + 0.5 = 2 time units, the 0.1 being the bounce in strike.
void hopBackAndDash(Choreography& c) {
    c.hopBy(0.5f, -100, 50);
    c.pause(0.5f);
    c.go(0.2f, c.front);
    c.strike();
    c.pause(0.2f);
    c.go(0.5f, c.home);
}

// Draws back 100 while climbing, then swoops. The way home uses fly as well, so the body ends at
// flight height above its slot.
void dive(Choreography& c, float climb) {
    c.shift(0.5f, {-100, climb}, expoOut);
    c.fly(0.2f, c.front);
    c.strikeFromTheAir();
    c.pause(0.2f);
    c.fly(0.5f, c.home);
}

void riseAndSwoop(Choreography& c) {
    dive(c, 200);
}

void dart(Choreography& c) {
    dive(c, 0);
}

void hoppingRun(Choreography& c) {
    c.trot(1.2f, c.approach, {.pairs = 4, .height = 20, .degrees = 10});
    c.straighten(0.03f);
    c.go(0.1f, c.front);
    c.strike();
    c.turn();
    // Sixteen hops in 0.8 units make 0.05 each, a third of the 0.15 on the way out.
    c.trot(0.8f, c.home, {.pairs = 8, .height = 10, .degrees = -7});
    c.straighten(0.02f);
    c.turn();
}

void threeLeaps(Choreography& c) {
    // A vector from slot to strike point, so the fractions work for either facing: with 700 to
    // cover, the landings are at 100, 350 and 700.
    const Vec2 way = c.front - c.home;
    c.leap(0.3f, c.home + way / 7, 50);
    c.leap(0.3f, c.home + way / 2, 100);
    c.leap(0.2f, c.front, 150);
    c.strike();
    c.pause(0.2f);
    c.turn();
    c.leap(0.8f, c.home, 50, 6);
    c.turn();
}

void waddle(Choreography& c) {
    c.trot(1.2f, c.approach, {.pairs = 2, .height = 20, .degrees = 10});
    c.straighten(0.1f);
    c.pause(0.2f);
    c.go(0.1f, c.front);
    c.strike();
    c.pause(0.2f);
    c.turn();
    c.trot(1.2f, c.home, {.pairs = 2, .height = 20, .degrees = -10});
    c.straighten(0.1f);
    c.turn();
}

void crouchAndPounce(Choreography& c) {
    c.sidle(0.2f, {-50, -50});
    c.pause(0.4f);
    c.leap(0.2f, c.front, 200);
    c.strike();
    c.pause(0.2f);
    c.leap(0.5f, c.home, 100, 2);
}

void charge(Choreography& c) {
    c.shift(0.5f, {-100, 0});
    c.go(1, c.approach, expoOut);
    c.pause(0.2f);
    c.go(0.1f, c.front);
    c.strike();
    c.pause(0.2f);
    c.go(1, c.home, expoOut);
}

void vanishAndReappear(Choreography& c) {
    c.teleport(c.approach);
    c.go(0.1f, c.front);
    c.strike();
    c.teleport(c.home);
}

/// By `_MonsterBattleDB::m_nAtkType`.
constexpr std::array<void (*)(Choreography&), kAttackMotionCount> kMotions{
    hopBackAndDash, riseAndSwoop, hoppingRun, threeLeaps, waddle, crouchAndPounce, charge, vanishAndReappear, dart};

} // namespace

// motion indexes the table unchecked and must be 0 to kAttackMotionCount - 1; action_Atk tests
// that before it calls.
AttackMotion attackMotion(int motion, const AttackRoute& route, Action contact) {
    Choreography choreography(route, std::move(contact));
    kMotions[motion](choreography);
    return std::move(choreography).finish();
}

// Lasts 2 * pairs * secondsEach and leaves the node tilted at -degrees.
Action hops(int pairs, float secondsEach, float height, float degrees) {
    const auto hop = [=](float tilt) { return together(jumpBy(secondsEach, {}, height), rotateTo(secondsEach, tilt)); };
    return repeat(pairs, sequence(hop(degrees), hop(-degrees)));
}
