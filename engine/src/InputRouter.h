#pragma once

#include "engine/Layer.h"

#include <vector>

namespace engine {

/// Follows the fingers that are down and hands touches and keys to the layers of a scene.
class InputRouter {
public:
    void touch(Scene& scene, TouchPhase phase, Touches touches);
    void releaseKey(Scene& scene, Key key);

    std::vector<Touch> fingersDown() const;
    /// Nothing more is heard of the fingers that are down.
    void forgetFingers() { m_fingers.clear(); }

private:
    using Layers = std::vector<Ref<Layer>>;

    struct Finger {
        Touch touch;
        std::vector<std::weak_ptr<Layer>> claimants{};
        bool swallowed = false;
    };

    // These return whether the touch goes on to the all-at-once listeners.
    bool begin(const Layers& layers, const Touch& touch);
    bool follow(TouchPhase phase, const Touch& touch);

    std::vector<Finger>::iterator find(int id);

    std::vector<Finger> m_fingers;
};

} // namespace engine
