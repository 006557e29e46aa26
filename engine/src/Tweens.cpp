// The actions that change one property of a node.

#include "Motion.h"
#include "Scheduler.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// `begin` reads the starting point from the node; `apply` gets that and the progress, from 0 to 1.
template <class Begin, class Apply>
class Tween final : public Motion {
public:
    // A negative time counts as zero, and such a tween finishes in its first step.
    Tween(float seconds, Begin begin, Apply apply)
        : Motion(std::max(seconds, 0.0f)), m_begin(std::move(begin)), m_apply(std::move(apply)) {}

    std::unique_ptr<Motion> clone() const override { return std::make_unique<Tween>(*this); }
    void start(Node& node) override { m_state = m_begin(node); }
    // On the last call the progress is exactly 1 and the division is skipped, so a duration of
    // zero does no harm.
    void seek(Task& task, double time, bool last) override {
        m_apply(*task.node, m_state, last ? 1.0f : static_cast<float>(time / duration()));
    }

private:
    Begin m_begin;
    Apply m_apply;
    // Whatever `begin` returned. `apply` may take it by reference and change it between frames, as
    // `travel` does.
    std::invoke_result_t<Begin, Node&> m_state{};
};

template <class Begin, class Apply>
Action tween(float seconds, Begin begin, Apply apply) {
    return Action(std::make_unique<Tween<Begin, Apply>>(seconds, std::move(begin), std::move(apply)));
}

/// For a step that needs no starting point.
template <class Apply>
Action tween(float seconds, Apply apply) {
    // The unused 0 is there because the state cannot be void.
    return tween(
        seconds, [](Node&) { return 0; }, [apply = std::move(apply)](Node& node, int, float t) { apply(node, t); });
}

template <class Effect>
Action instant(Effect effect) {
    // With no duration, the first step is also the last, so the effect runs once.
    return tween(0, [effect = std::move(effect)](Node& node, float) { effect(node); });
}

// Returns `to` itself at the end, since the sum could miss it by a rounding error.
float blend(float from, float to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

// Fractions are cut off: halfway from 0 to 255 gives 127. The clamp comes before the cast, which
// is undefined for values a byte cannot hold, so a target of 300 ends at 255.
std::uint8_t blendChannel(int from, int to, float t) {
    return static_cast<std::uint8_t>(std::clamp(blend(from, to, t), 0.0f, 255.0f));
}

// `lastSet` includes the lift of a jump, so that comparing it with the node's position shows only
// what others did.
struct Path {
    Vec2 from;
    Vec2 to;
    Vec2 lastSet;
};

/// Whatever else moved the node since the last frame shifts the whole path, so that moves add up.
template <class Destination>
Action travel(float seconds, Destination destination, float height, int jumps) {
    return tween(
        seconds,
        [destination](Node& node) {
            return Path{node.position(), destination(node.position()), node.position()};
        },
        [height, jumps](Node& node, Path& path, float t) {
            // Say a move from 0 to 100 last set x to 50 and something else has put the node at 53.
            // The drift is 3, and the path now runs from 3 to 103.
            const Vec2 drift = node.position() - path.lastSet;
            path.from = path.from + drift;
            path.to = path.to + drift;
            // The phase is how far the current jump has got. With two jumps, a progress of 0.25
            // gives phase 0.5, where the lift equals the full height. At progress 1 the phase is
            // back at 0, so the node lands on its target. Zero jumps keep the phase at 0, which
            // makes the straight line of `moveTo` and `moveBy`.
            const float phase = std::fmod(t * jumps, 1.0f);
            const float lift = height * 4 * phase * (1 - phase);
            path.lastSet = {blend(path.from.x, path.to.x, t), blend(path.from.y, path.to.y, t) + lift};
            node.setPosition(path.lastSet);
        });
}

Vec2 scaleOf(Node& node) {
    return {node.scaleX(), node.scaleY()};
}

} // namespace

Action wait(float seconds) {
    return tween(seconds, [](Node&, float) {});
}

Action moveTo(float seconds, Vec2 target) {
    return jumpTo(seconds, target, 0, 0);
}

Action moveBy(float seconds, Vec2 offset) {
    return jumpBy(seconds, offset, 0, 0);
}

Action jumpTo(float seconds, Vec2 target, float height, int jumps) {
    const auto destination = [target](Vec2) { return target; };
    return travel(seconds, destination, height, jumps);
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    // Worked out from the position at the start of the action, so running it again carries on from
    // where the node then is.
    const auto destination = [offset](Vec2 from) { return from + offset; };
    return travel(seconds, destination, height, jumps);
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float x, float y) {
    return tween(seconds, scaleOf,
                 [x, y](Node& node, Vec2 from, float t) { node.setScale(blend(from.x, x, t), blend(from.y, y, t)); });
}

Action scaleBy(float seconds, float factor) {
    // The factor applies to the scale found at the start. From 2 with a factor of 3, the scale is
    // 4 halfway and 6 at the end.
    return tween(seconds, scaleOf, [factor](Node& node, Vec2 from, float t) {
        const Vec2 scale = from * blend(1, factor, t);
        node.setScale(scale.x, scale.y);
    });
}

Action rotateTo(float seconds, float degrees) {
    // Shifts the start by whole turns so that the node goes the short way. From 350 to 10 degrees,
    // the remainder is 20, so the tween runs from -10 to 10 instead of back through 340 degrees.
    return tween(
        seconds, [degrees](Node& node) { return degrees - std::remainder(degrees - node.rotation(), 360.0f); },
        [degrees](Node& node, float from, float t) { node.setRotation(blend(from, degrees, t)); });
}

Action rotateBy(float seconds, float degrees) {
    // Nothing is shortened here: 720 degrees makes two full turns.
    return tween(
        seconds, [](Node& node) { return node.rotation(); },
        [degrees](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

Action fadeTo(float seconds, int opacity) {
    return tween(
        seconds, [](Node& node) { return node.opacity(); },
        [opacity](Node& node, int from, float t) { node.setOpacity(blendChannel(from, opacity, t)); });
}

Action fadeIn(float seconds) {
    // Starts from the opacity the node has, so one that is already opaque shows no change.
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color color) {
    return tween(
        seconds, [](Node& node) { return node.color(); },
        [color](Node& node, Color from, float t) {
            node.setColor(
                {blendChannel(from.r, color.r, t), blendChannel(from.g, color.g, t), blendChannel(from.b, color.b, t)});
        });
}

Action progress(float seconds, float fromPercent, float toPercent) {
    return tween(seconds, [fromPercent, toPercent](Node& node, float t) {
        // The node must be a RadialBar, or the cast throws. The bar's own percentage is ignored
        // and it starts at `fromPercent`.
        dynamic_cast<RadialBar&>(node).setPercent(blend(fromPercent, toPercent, t));
    });
}

Action animate(float secondsPerFrame, std::vector<Rect> frames) {
    const int count = static_cast<int>(frames.size());
    // Without frames there is no valid index to clamp to.
    if (count == 0)
        return wait(0);
    return tween(secondsPerFrame * count, [count, frames = std::move(frames)](Node& node, float t) {
        // Of four frames, a progress of 0.6 shows index 2. At 1 the product is one past the end,
        // and the clamp holds the last frame. Each change also resizes the sprite to its frame.
        dynamic_cast<Sprite&>(node).setTextureRect(frames[std::clamp(static_cast<int>(t * count), 0, count - 1)]);
    });
}

// Goes along each row, then down: with three columns, index 4 is column 1 of row 1. `columns` must
// not be zero.
std::vector<Rect> sheetCells(Size cell, int columns, int count) {
    std::vector<Rect> cells;
    for (int i = 0; i < count; ++i)
        cells.emplace_back(i % columns * cell.width, i / columns * cell.height, cell.width, cell.height);
    return cells;
}

Action place(Vec2 position) {
    return instant([position](Node& node) { node.setPosition(position); });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action flipX(bool flipped) {
    // Throws if the node is not a Sprite.
    return instant([flipped](Node& node) { dynamic_cast<Sprite&>(node).setFlippedX(flipped); });
}

Action removeSelf() {
    return instant([](Node& node) { node.remove(); });
}

Action call(std::function<void()> callback) {
    // The callback must not be empty, or running the action throws.
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

} // namespace engine
