/*
 * Lists what the drawn scene shows, by filtering the nodes that its visit() passes. The list is
 * empty without a scene, and its pointers don't own the nodes.
 */
#include "headless/ShownNodes.h"

#include "engine/Director.h"
#include "engine/Services.h"

using namespace engine;

namespace platform {

std::vector<Node*> shownNodes() {
    std::vector<Node*> nodes;
    if (Scene* scene = director().shownScene()) {
        scene->visit([&nodes](Node& node) {
            if (node.isShown() && (dynamic_cast<Sprite*>(&node) || dynamic_cast<Label*>(&node)))
                nodes.push_back(&node);
        });
    }
    return nodes;
}

std::string pictureOf(const Sprite& sprite) {
    return sprite.texture() ? sprite.texture()->path : "";
}

} // namespace platform
