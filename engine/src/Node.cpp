/*
 * Keeps the tree of nodes, with its order, its transforms and its comings and goings. Parents own
 * their children, who point back with a plain pointer that is cleared whenever the two part.
 * Children are sorted on demand by z and then by arrival, and both visit and drawTree walk that
 * order, so touches meet the layers as they are drawn. Actions and timers belong to the scheduler,
 * and a node must stop its own before it goes.
 */
#include "engine/Node.h"

#include "Context.h"
#include "engine/Layer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace engine {

Node::~Node() {
    stopActions();
    stopTimers();
    // A child may be held elsewhere and live on, and its pointer would then dangle.
    for (const auto& child : m_children)
        child->m_parent = nullptr;
}

void Node::adopt(Ref<Node> child, const Placement& placement) {
    assert(child && !child->m_parent);
    Node& node = *m_children.emplace_back(std::move(child));
    node.m_position = placement.at.value_or(node.m_position);
    node.m_anchor = placement.anchor.value_or(node.m_anchor);
    node.m_z = placement.z.value_or(node.m_z);
    node.m_tag = placement.tag.value_or(node.m_tag);
    node.m_rotation = placement.rotation.value_or(node.m_rotation);
    node.m_color = placement.color.value_or(node.m_color);
    node.m_visible = placement.visible.value_or(node.m_visible);
    node.setOpacity(placement.opacity.value_or(node.m_opacity));
    if (placement.scale)
        node.setScale(*placement.scale);

    // The placement is complete before the node comes on stage, so onEnter sees its final position
    // and parent.
    node.m_parent = this;
    node.arrive();
    node.setOnStage(m_onStage);
}

void Node::arrive() {
    // A new number puts the node after its siblings of the same z, that is, on top of them.
    m_arrival = ++context().arrivals;
    if (m_parent)
        m_parent->m_sorted = false;
}

void Node::remove() {
    if (!m_parent)
        return;
    const Ref<Node> self = shared_from_this();
    // The node may be running one of its own callbacks, so it is kept alive beyond this call.
    context().removed.push_back(self);
    std::erase(m_parent->m_children, self);
    m_parent = nullptr;
    setOnStage(false);
    // Comes after the exit hooks, so that whatever they start on these nodes is stopped as well.
    visit([](Node& node) {
        node.stopActions();
        node.stopTimers();
    });
}

void Node::removeChildren() {
    // Takes the last child afresh each time, because the hooks that remove runs may change the
    // list.
    while (!m_children.empty())
        m_children.back()->remove();
}

void Node::setOnStage(bool onStage) {
    if (m_onStage == onStage)
        return;
    // Set before any hook runs, so a nested call with the same value returns at once. The
    // children's hooks run before the node's own, both on entering and on leaving.
    m_onStage = onStage;
    // The hooks may change the tree, so this walks a copy and looks at the state afresh.
    for (const auto& child : NodeArray(m_children)) {
        if (child->m_parent == this)
            child->setOnStage(m_onStage);
    }
    onStage ? onEnter() : onExit();
}

const NodeArray& Node::children() const {
    if (!m_sorted) {
        // Arrival numbers differ, so nodes of equal z keep a fixed order although this sort is not
        // stable.
        std::ranges::sort(m_children, {}, [](const auto& child) { return std::pair(child->m_z, child->m_arrival); });
        m_sorted = true;
    }
    return m_children;
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(m_children, tag, &Node::m_tag);
    return found == m_children.end() ? nullptr : found->get();
}

void Node::setZ(int z) {
    if (z == m_z)
        return;
    m_z = z;
    // Counts as a new arrival: the node goes on top of those that already have this z.
    arrive();
}

Transform Node::localTransform() const {
    Transform transform{.a = m_scale.x, .d = m_scale.y};
    if (m_rotation != 0) {
        const float radians = m_rotation * (std::numbers::pi_v<float> / 180);
        const float sin = std::sin(radians);
        const float cos = std::cos(radians);
        // A positive rotation turns clockwise, with y pointing up: at 90 degrees the x axis points
        // down.
        transform = {.a = cos * m_scale.x, .b = -sin * m_scale.x, .c = sin * m_scale.y, .d = cos * m_scale.y};
    }
    const Vec2 pivot{m_anchor.x * m_size.width, m_anchor.y * m_size.height};
    // Keeps the anchor in place while the node scales and turns. With a pivot of (50, 20), a scale
    // of 2 and a position of (300, 200), the origin is (200, 160). A node placed by its corner has
    // its pivot added first, so its position means the corner before scaling and turning.
    const Vec2 origin = (m_placedByCorner ? m_position + pivot : m_position) - transform.apply(pivot);
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::screenTransform() const {
    return m_parent ? m_parent->screenTransform() * localTransform() : localTransform();
}

Vec2 Node::screenPosition() const {
    return m_parent ? m_parent->screenTransform().apply(m_position) : m_position;
}

Rect Node::screenBox() const {
    return screenTransform().bounds({0, 0, m_size.width, m_size.height});
}

bool Node::isShown() const {
    return m_visible && (!m_parent || m_parent->isShown());
}

void Node::setOpacity(int opacity) {
    m_opacity = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

Handle Node::run(Action action) {
    return context().scheduler.start({.node = this, .action = std::move(action)});
}

void Node::stopActions() {
    Scheduler::stopActions(*this);
}

void Node::pauseActions() {
    // Timers keep running, since only tasks with an action are paused.
    for (Task* task : m_tasks)
        task->paused = task->action.has_value();
}

void Node::resumeActions() {
    for (Task* task : m_tasks)
        task->paused = false;
}

bool Node::hasActions() const {
    return std::ranges::any_of(m_tasks, [](const Task* task) { return task->action.has_value(); });
}

Handle Node::everyFrame(std::function<void(float)> step) {
    return context().scheduler.start({.node = this, .timer = std::move(step)});
}

Handle Node::after(float seconds, std::function<void()> callback) {
    auto timer = [callback = std::move(callback)](float) { callback(); };
    return context().scheduler.start({.node = this, .timer = std::move(timer), .delay = seconds});
}

void Node::stopTimers() {
    Scheduler::stopTimers(*this);
}

void Node::visit(const std::function<void(Node&)>& visitor) {
    // Children with a negative z come before the node itself, the others after it. The visitor
    // must not add or remove children, as the iterators point into the list.
    auto child = children().begin();
    for (; child != m_children.end() && (*child)->m_z < 0; ++child)
        (*child)->visit(visitor);
    visitor(*this);
    for (; child != m_children.end(); ++child)
        (*child)->visit(visitor);
}

void Node::drawTree(DrawList& list, const Transform& transform) const {
    const auto drawChild = [&](const Node& node) {
        if (node.m_visible)
            node.drawTree(list, transform * node.localTransform());
    };
    auto child = children().begin();
    for (; child != m_children.end() && (*child)->m_z < 0; ++child)
        drawChild(**child);
    // Opacity is not inherited, so the children of a transparent node are still drawn. Hiding a
    // node leaves out its whole subtree.
    if (m_opacity > 0)
        draw(list, transform);
    for (; child != m_children.end(); ++child)
        drawChild(**child);
}

Layer::Layer() {
    // At (0, 0) a layer covers the design area, yet scales and turns about its centre. The size is
    // taken once, so a later change of the design size does not reach it.
    setSize(context().director.designSize());
    setAnchor(kCentre);
    placeByCorner();
}

} // namespace engine
