#pragma once

#include "engine/Action.h"
#include "engine/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class DrawList;
class Node;
struct Task;

/// Nodes are reference counted. A parent keeps its children, so plain pointers do for the rest.
template <class T>
using Ref = std::shared_ptr<T>;

/// An array that keeps its nodes alive, whether or not they have a parent.
using NodeArray = std::vector<Ref<Node>>;

/// A running action or timer. It stays safe to use after the action or its node is gone.
class Handle {
public:
    Handle() = default;
    explicit Handle(const std::shared_ptr<Task>& task) : m_task(task) {}

    bool isRunning() const;
    void stop();

private:
    std::weak_ptr<Task> m_task;
};

/// A point that may be left out, written `{x, y}` like any other.
struct OptionalPoint : std::optional<Vec2> {
    constexpr OptionalPoint() = default;
    constexpr OptionalPoint(Vec2 point) : optional(point) {}
    constexpr OptionalPoint(auto x, auto y) : optional(Vec2{x, y}) {}
};

/// How `Node::add` sets a child up. What is left out stays as the child has it.
struct Placement {
    OptionalPoint at{};
    OptionalPoint anchor{};
    std::optional<int> z{};
    std::optional<int> tag{};
    std::optional<float> scale{};
    std::optional<float> rotation{};
    std::optional<Color> color{};
    std::optional<int> opacity{};
    std::optional<bool> visible{};
};

/// An element of the scene graph. Children are placed from its bottom left corner, and follow its
/// transform and visibility but not its colour or opacity.
class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int kNoTag = -1;

    Node() = default;
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The tree

    template <class T>
    T* add(Ref<T> child, const Placement& placement = {}) {
        T* added = child.get();
        adopt(std::move(child), placement);
        return added;
    }

    /// Leaves the parent and ends the actions and timers of the whole subtree.
    /// Pointers to a removed node stay good until the frame ends.
    void remove();
    void removeChildren();

    Node* parent() const { return m_parent; }
    /// In draw order: by z, then by arrival. Copy it before changing the tree in a loop.
    const NodeArray& children() const;

    /// The first child with the tag, or null if there is none or it is no `T`.
    template <class T = Node>
    T* child(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }

    bool isOnStage() const { return m_onStage; }

    int z() const { return m_z; }
    /// A node whose z changes arrives anew, on top of its equals. Below 0 is behind the parent.
    void setZ(int z);
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // Geometry

    Vec2 position() const { return m_position; }
    float x() const { return m_position.x; }
    float y() const { return m_position.y; }
    void setPosition(Vec2 position) { m_position = position; }
    void setX(float x) { m_position.x = x; }
    void setY(float y) { m_position.y = y; }

    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor) { m_anchor = anchor; }

    /// The content size, before scaling.
    Size size() const { return m_size; }
    float width() const { return m_size.width; }
    float height() const { return m_size.height; }
    /// The middle of the content, where a centred child goes.
    Vec2 middle() const { return {m_size.width / 2, m_size.height / 2}; }
    void setSize(Size size) { m_size = size; }

    float scaleX() const { return m_scale.x; }
    float scaleY() const { return m_scale.y; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScale(float x, float y) { m_scale = {x, y}; }

    /// Degrees clockwise.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }

    /// From the node's own coordinates to its parent's, and to the screen's.
    Transform localTransform() const;
    Transform screenTransform() const;
    /// Where the anchor is on screen, and the upright box around the content there.
    Vec2 screenPosition() const;
    Rect screenBox() const;

    // Look

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    /// Visible, and so are all its ancestors.
    bool isShown() const;

    /// Multiplies the picture's colours.
    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }
    /// From 0 to 255.
    int opacity() const { return m_opacity; }
    void setOpacity(int opacity);

    // Time. Actions and timers run only on stage, hidden or not, from the frame step after their start.

    Handle run(Action action);
    void stopActions();
    /// Holds the actions that are running now where they are.
    void pauseActions();
    void resumeActions();
    bool hasActions() const;

    /// Timers run after the frame's actions, and `stopActions` leaves them alone.
    Handle everyFrame(std::function<void(float dt)> step);
    Handle after(float seconds, std::function<void()> callback);
    void stopTimers();

    /// Calls `visitor` on the subtree in draw order, hidden nodes included. The visitor may change the
    /// nodes but not the tree.
    void visit(const std::function<void(Node&)>& visitor);

protected:
    virtual void onEnter() {}
    /// Also called, while the application still exists, when the game ends.
    virtual void onExit() {}

    /// Lists the node's own quads.
    virtual void draw(DrawList& /*list*/, const Transform& /*transform*/) const {}
    /// Lists the node and its children.
    virtual void drawTree(DrawList& list, const Transform& transform) const;

    /// Makes the position that of the bottom left corner; the anchor stays the centre of scaling.
    void placeByCorner() { m_placedByCorner = true; }

private:
    friend class Director;
    friend class Scheduler;

    void adopt(Ref<Node> child, const Placement& placement);
    Node* findChild(int tag) const;
    void setOnStage(bool onStage);
    void arrive();

    Node* m_parent = nullptr;
    mutable NodeArray m_children;
    std::vector<Task*> m_tasks;
    std::uint64_t m_arrival = 0;
    int m_z = 0;
    int m_tag = kNoTag;
    Vec2 m_position;
    Vec2 m_anchor;
    Vec2 m_scale{1, 1};
    Size m_size;
    float m_rotation = 0;
    Color m_color;
    std::uint8_t m_opacity = 255;
    bool m_visible = true;
    bool m_onStage = false;
    bool m_placedByCorner = false;
    mutable bool m_sorted = true;
};

/// The root of what the director shows.
class Scene : public Node {};

} // namespace engine
