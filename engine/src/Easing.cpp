/*
 * Wraps an action so that its time runs along a curve while its duration stays the same. The
 * public functions choose a curve and hand it to eased, which builds an Eased motion around the
 * action. On each seek the curve turns the share of time passed into a share of the motion, and
 * the inner motion is shown at that point.
 */
#include "Motion.h"
#include "engine/Action.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

using std::numbers::pi;

/// Maps the progress in time, from 0 to 1, to the progress of the motion.
using Curve = std::function<double(double)>;

class Eased final : public Motion {
public:
    Eased(Action inner, Curve curve)
        : Motion(inner.motion().duration()), m_inner(std::move(inner)), m_curve(std::move(curve)) {}

    std::unique_ptr<Motion> clone() const override { return std::make_unique<Eased>(*this); }
    void start(Node& node) override { m_inner.motion().start(node); }
    void seek(Task& task, double time, bool last) override {
        // Only the input of the curve is clamped; its result may leave 0 to 1 and so overshoot.
        // The last step bypasses the curve, so that rounding in it cannot shift the final state.
        m_inner.motion().seek(task, last ? time : m_curve(std::clamp(time / duration(), 0.0, 1.0)) * duration(), last);
    }

private:
    Action m_inner;
    Curve m_curve;
};

Action eased(Action action, Curve curve) {
    return Action(std::make_unique<Eased>(std::move(action), std::move(curve)));
}

// Each family is given by the curve that starts gently; the other two follow from it.

Curve out(Curve in) {
    // Plays the curve backwards and upside down: for a square, 0.5 gives 1 - 0.25 = 0.75.
    return [in = std::move(in)](double t) { return 1 - in(1 - t); };
}

Curve inOut(Curve in) {
    // Each half is the curve at half size, and they meet at 0.5. For a square, 0.25 gives 0.125
    // and 0.75 gives 0.875.
    return [in = std::move(in)](double t) { return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

Curve raisedTo(double power) {
    return [power](double t) { return std::pow(t, power); };
}

double sine(double t) {
    return 1 - std::cos(t * pi / 2);
}

double exponential(double t) {
    // The formula alone would start at 2 to the power of -10, about 0.001, and the motion would
    // jump.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

double back(double t) {
    constexpr double kTenPercentOvershoot = 1.70158;
    // Goes below zero first: halfway through it is about -0.088.
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

Curve elastic(double period) {
    // The period is a share of the whole duration. Counting the swing from the end makes the curve
    // arrive at exactly 1.
    return [period](double t) { return exponential(t) * std::cos((1 - t) * 2 * pi / period); };
}

/// A fall and three rebounds, each a quarter as high as the one before.
double bounce(double t) {
    // Each arc is a parabola, and fromPeak is the distance from its middle. The next middle lies
    // one and a half half-widths on. For 0.5 this goes 1.375, then -0.125 with a half-width of
    // 0.5, which gives 0.765625. The bound on halfWidth ends the loop at the third rebound.
    double fromPeak = t * 2.75;
    double halfWidth = 1;
    while (fromPeak > halfWidth && halfWidth > 0.125) {
        fromPeak -= halfWidth * 1.5;
        halfWidth /= 2;
    }
    return 1 - halfWidth * halfWidth + fromPeak * fromPeak;
}

} // namespace

Action easeIn(Action action, float power) {
    return eased(std::move(action), raisedTo(power));
}

Action easeOut(Action action, float power) {
    return eased(std::move(action), out(raisedTo(power)));
}

Action sineIn(Action action) {
    return eased(std::move(action), sine);
}

Action sineOut(Action action) {
    return eased(std::move(action), out(sine));
}

Action sineInOut(Action action) {
    return eased(std::move(action), inOut(sine));
}

Action expoIn(Action action) {
    return eased(std::move(action), exponential);
}

Action expoOut(Action action) {
    return eased(std::move(action), out(exponential));
}

Action backIn(Action action) {
    return eased(std::move(action), back);
}

Action backOut(Action action) {
    return eased(std::move(action), out(back));
}

Action bounceOut(Action action) {
    // The curve already ends with the rebounds, so it is used without out.
    return eased(std::move(action), bounce);
}

Action elasticOut(Action action, float period) {
    return eased(std::move(action), out(elastic(period)));
}

Action elasticInOut(Action action, float period) {
    return eased(std::move(action), inOut(elastic(period)));
}

} // namespace engine
