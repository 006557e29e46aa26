#pragma once

#include "engine/Geometry.h"

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Motion;

/// A timeline for `Node::run`. It is a value: keep it, copy it, run it on any number of nodes.
/// Each step takes its starting point from the node at the moment the step begins.
class Action {
public:
    explicit Action(std::unique_ptr<Motion> motion);
    Action(const Action& other);
    Action(Action&& other) noexcept;
    Action& operator=(Action other) noexcept;
    ~Action();

    float duration() const;
    Motion& motion() const { return *m_motion; }

private:
    std::unique_ptr<Motion> m_motion;
};

// Timed steps; the first argument is in seconds. Moves and jumps that run side by side add up.
Action wait(float seconds);
Action moveTo(float seconds, Vec2 target);
Action moveBy(float seconds, Vec2 offset);
Action jumpTo(float seconds, Vec2 target, float height, int jumps = 1);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float x, float y);
/// Multiplies the scale.
Action scaleBy(float seconds, float factor);
/// Degrees clockwise, the short way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
/// For a `RadialBar`.
Action progress(float seconds, float fromPercent, float toPercent);
/// For a `Sprite`: shows each of these cells of its picture in turn, and stays on the last.
Action animate(float secondsPerFrame, std::vector<Rect> frames);

/// The first `count` cells of a sheet, row by row from the top left.
std::vector<Rect> sheetCells(Size cell, int columns, int count);

// Instant steps. Each runs exactly once, however many of them one frame crosses.
Action place(Vec2 position);
Action show();
Action hide();
/// For a `Sprite`.
Action flipX(bool flipped);
Action removeSelf();
/// The callback may do anything, even remove the node or empty the scene.
Action call(std::function<void()> callback);

// Compositions.
Action sequence(std::vector<Action> steps);
/// Side by side, for as long as the longest.
Action together(std::vector<Action> parts);
Action repeat(int times, Action action);
Action forever(Action action);

Action sequence(std::same_as<Action> auto... steps) {
    std::vector<Action> list;
    (list.push_back(std::move(steps)), ...);
    return sequence(std::move(list));
}

Action together(std::same_as<Action> auto... parts) {
    std::vector<Action> list;
    (list.push_back(std::move(parts)), ...);
    return together(std::move(list));
}

// Easing curves.
Action easeIn(Action action, float power);
Action easeOut(Action action, float power);
Action sineIn(Action action);
Action sineOut(Action action);
Action sineInOut(Action action);
Action expoIn(Action action);
Action expoOut(Action action);
Action backIn(Action action);
Action backOut(Action action);
Action bounceOut(Action action);
Action elasticOut(Action action, float period = 0.3f);
Action elasticInOut(Action action, float period = 0.3f);

} // namespace engine
