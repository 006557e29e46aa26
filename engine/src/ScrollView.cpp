#include "engine/ScrollView.h"

#include "engine/DrawList.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// A finger that has moved less than this is still tapping.
constexpr float kDragThreshold = 10;
/// How much of a drag beyond the ends the content follows.
constexpr float kStretch = 0.4f;
constexpr float kRestingSpeed = 15;

// What is left of these after one frame.
constexpr float kCoastingSpeedKept = 0.95f;
constexpr float kOvershootSpeedKept = 0.55f;
constexpr float kOvershootKept = 0.8f;

} // namespace

ScrollView::ScrollView(Size viewSize, Ref<Node> content) : m_content(add(std::move(content))) {
    setSize(viewSize);
    setTouchMode(TouchMode::Swallowing);
    setOffset(topOffset());
    everyFrame([this](float dt) { step(dt); });
}

float ScrollView::topOffset() const {
    return height() - m_content->height();
}

void ScrollView::setOffset(float offset) {
    m_velocity = 0;
    scrollTo(offset);
}

void ScrollView::scrollTo(float offset) {
    m_content->setY(offset);
    if (m_delegate)
        m_delegate->onScroll(*this);
}

float ScrollView::overshoot() const {
    return offset() - std::clamp(offset(), topOffset(), std::max(topOffset(), 0.0f));
}

void ScrollView::setTouchEnabled(bool enabled) {
    m_touchEnabled = enabled;
    if (!enabled)
        m_drag.reset();
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!m_touchEnabled || !isShown() || !screenBox().contains(touch.at))
        return false;
    if (!m_drag) {
        m_drag = Drag{touch.id, touch.at.y};
        m_velocity = 0;
    }
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!m_drag || m_drag->touchId != touch.id)
        return;
    const float distance = touch.at.y - m_drag->lastY;
    if (!m_drag->moving && std::abs(distance) < kDragThreshold)
        return;
    m_drag->moving = true;
    m_drag->lastY = touch.at.y;
    m_draggedThisFrame += distance;

    // Undo the stretch to find where the finger has the content, then stretch again.
    m_content->setY(offset() + overshoot() * (1 / kStretch - 1) + distance);
    scrollTo(offset() - overshoot() * (1 - kStretch));
}

void ScrollView::onTouchEnded(const Touch& touch) {
    if (m_drag && m_drag->touchId == touch.id)
        m_drag.reset();
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    if (m_drag && m_drag->touchId == touch.id) {
        m_drag.reset();
        m_velocity = 0;
    }
}

void ScrollView::step(float dt) {
    const float dragged = std::exchange(m_draggedThisFrame, 0.0f);
    if (m_drag) {
        // Averaged over a few frames, so a finger that rests before it lifts throws nothing.
        m_velocity = std::lerp(m_velocity, dragged / dt, 0.4f);
        return;
    }
    if (m_velocity == 0 && overshoot() == 0)
        return;

    const float beyond = overshoot();
    m_velocity *= beyond == 0 ? kCoastingSpeedKept : kOvershootSpeedKept;
    if (std::abs(m_velocity) < kRestingSpeed)
        m_velocity = 0;
    const float pullBack = std::abs(beyond) < 1 ? beyond : beyond * (1 - kOvershootKept);
    scrollTo(offset() - pullBack + m_velocity * dt);
}

void ScrollView::drawTree(DrawList& list, const Transform& transform) const {
    const auto outer = list.clip();
    list.setClip(transform.bounds({0, 0, width(), height()}));
    Layer::drawTree(list, transform);
    list.setClip(outer);
}

} // namespace engine
