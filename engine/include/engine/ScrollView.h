#pragma once

#include "engine/Layer.h"

#include <optional>

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;

    virtual void onScroll(ScrollView&) {}
};

/// A window on taller content, which it clips, drags up and down, lets coast and bounces back.
/// Its position is its bottom left corner. The content hears a touch first; the view then swallows it.
class ScrollView : public Layer {
public:
    /// Starts at the top of the content, with touch on.
    ScrollView(Size viewSize, Ref<Node> content);

    Node* content() const { return m_content; }

    /// The content's y: 0 shows its bottom and `topOffset()`, which is negative, its top.
    float offset() const { return m_content->y(); }
    float topOffset() const;
    /// Goes there at once, and stops coasting.
    void setOffset(float offset);

    bool isTouchEnabled() const { return m_touchEnabled; }
    /// Switching it off lets go of a drag.
    void setTouchEnabled(bool enabled);

    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void drawTree(DrawList& list, const Transform& transform) const override;

private:
    struct Drag {
        int touchId;
        float lastY;
        bool moving = false;
    };

    void step(float dt);
    void scrollTo(float offset);
    /// How far the content lies beyond its ends, signed.
    float overshoot() const;

    Node* m_content;
    ScrollViewDelegate* m_delegate = nullptr;
    std::optional<Drag> m_drag;
    float m_draggedThisFrame = 0;
    float m_velocity = 0;
    bool m_touchEnabled = true;
};

} // namespace engine
