/*
 * Routes each touch first to the layers that take fingers one by one, topmost first, and then
 * passes on what was not swallowed, in one batch, to the all-at-once layers. A layer that accepts
 * the beginning of a touch becomes a claimant and hears the rest of it. Any callback may change
 * the scene or forget the fingers, so stage state and fingers are looked up again after each.
 */
#include "InputRouter.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Ref<Layer>> topmostFirst(Scene& scene) {
    std::vector<Ref<Layer>> layers;
    scene.visit([&](Node& node) {
        // The reference shares ownership with the node, so a layer that is removed by a callback
        // lives until the round is over.
        if (auto* layer = dynamic_cast<Layer*>(&node))
            layers.emplace_back(node.shared_from_this(), layer);
    });
    // A visit follows the drawing order, so the reverse starts with what is on top.
    std::ranges::reverse(layers);
    return layers;
}

void tellAllAtOnce(Layer& layer, TouchPhase phase, Touches touches) {
    switch (phase) {
    case TouchPhase::Began:
        return layer.onTouchesBegan(touches);
    case TouchPhase::Moved:
        return layer.onTouchesMoved(touches);
    case TouchPhase::Ended:
        return layer.onTouchesEnded(touches);
    case TouchPhase::Cancelled:
        return layer.onTouchesCancelled(touches);
    }
}

} // namespace

void InputRouter::touch(Scene& scene, TouchPhase phase, Touches touches) {
    const Layers layers = topmostFirst(scene);
    std::vector<Touch> passed;
    for (const Touch& touch : touches) {
        if (phase == TouchPhase::Began ? begin(layers, touch) : follow(phase, touch))
            passed.push_back(touch);
    }
    for (const auto& layer : layers) {
        if (!passed.empty() && layer->isOnStage() && layer->touchMode() == TouchMode::AllAtOnce)
            tellAllAtOnce(*layer, phase, passed);
    }
}

bool InputRouter::begin(const Layers& layers, const Touch& touch) {
    // A second beginning for a finger that is already down is dropped and reaches no layer.
    if (find(touch.id) != m_fingers.end())
        return false;
    m_fingers.push_back({touch});
    for (const auto& layer : layers) {
        const bool swallows = layer->touchMode() == TouchMode::Swallowing;
        const bool listens = layer->isOnStage() && (swallows || layer->touchMode() == TouchMode::OneByOne);
        if (!listens || !layer->onTouchBegan(touch))
            continue;
        // The callback may have cleared or changed the list, so no iterator is kept across it.
        const auto finger = find(touch.id);
        if (finger == m_fingers.end())
            return false; // The listener changed the scene.
        finger->claimants.push_back(layer);
        finger->swallowed = swallows;
        if (swallows)
            return false;
    }
    return true;
}

bool InputRouter::follow(TouchPhase phase, const Touch& touch) {
    const auto found = find(touch.id);
    // The finger was forgotten, as after a change of scene, so the rest of its touch is ignored.
    if (found == m_fingers.end())
        return false;
    found->touch = touch;
    // The callbacks work from a copy, since they may clear m_fingers. A finger that has ended is
    // erased before they run, so fingersDown no longer reports it.
    const Finger finger = *found;
    if (phase != TouchPhase::Moved)
        m_fingers.erase(found);

    for (const auto& claimant : finger.claimants) {
        const auto layer = claimant.lock();
        if (!layer || !layer->isOnStage())
            continue;
        if (phase == TouchPhase::Moved)
            layer->onTouchMoved(touch);
        else if (phase == TouchPhase::Ended)
            layer->onTouchEnded(touch);
        else
            layer->onTouchCancelled(touch);
    }
    // The swallowing still holds when the layer that swallowed the touch is gone.
    return !finger.swallowed;
}

void InputRouter::releaseKey(Scene& scene, Key key) {
    for (const auto& layer : topmostFirst(scene)) {
        if (layer->isOnStage())
            layer->onKeyReleased(key);
    }
}

std::vector<Touch> InputRouter::fingersDown() const {
    std::vector<Touch> touches;
    for (const Finger& finger : m_fingers)
        touches.push_back(finger.touch);
    return touches;
}

std::vector<InputRouter::Finger>::iterator InputRouter::find(int id) {
    return std::ranges::find(m_fingers, id, [](const Finger& finger) { return finger.touch.id; });
}

} // namespace engine
