#pragma once

#include "engine/Input.h"
#include "engine/Node.h"

namespace engine {

/// How a layer hears touches. One-by-one listeners come first, then all-at-once listeners; within
/// each group the topmost layer is first, hidden or not.
enum class TouchMode {
    None,
    OneByOne,   ///< Hears the rest of a touch only if it claims its beginning.
    Swallowing, ///< One by one, and nobody after it hears a touch that it has claimed.
    AllAtOnce,
};

/// A node as large as the view, which stands at the origin yet scales about its centre.
/// Layers are what listens to input, while they are on stage.
class Layer : public Node {
public:
    Layer();

    TouchMode touchMode() const { return m_touchMode; }
    void setTouchMode(TouchMode mode) { m_touchMode = mode; }

    // One by one. `onTouchBegan` returns whether the layer claims the touch.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

    // All at once: the touches that changed together.
    virtual void onTouchesBegan(Touches) {}
    virtual void onTouchesMoved(Touches) {}
    virtual void onTouchesEnded(Touches) {}
    virtual void onTouchesCancelled(Touches) {}

    /// Every layer on stage hears keys, whatever its touch mode.
    virtual void onKeyReleased(Key) {}

private:
    TouchMode m_touchMode = TouchMode::None;
};

} // namespace engine
