#pragma once

#include "Atlas.h"
#include "Font.h"
#include "FrameStore.h"
#include "InputRouter.h"
#include "Scheduler.h"
#include "engine/Director.h"
#include "engine/MessageCentre.h"
#include "engine/Texture.h"

#include <map>
#include <random>
#include <set>
#include <unordered_map>

namespace engine {

/// All the state of one running engine.
struct Context {
    explicit Context(const Host& services) : host(services), store(services.store), random(services.randomSeed) {}

    Host host;
    /// What `store()` gives the game.
    FrameStore store;
    GlAttributes glAttributes;
    std::mt19937 random;
    std::set<std::string> missing;

    Atlas atlas;
    std::unordered_map<std::string, Texture> textures;
    std::map<std::string, Font> fonts;
    std::map<std::pair<std::string, std::string>, Shader> shaders;
    DrawList drawList;
    /// Glyph pixels to one design unit.
    int glyphDensity = 1;

    MessageCentre messages;
    Scheduler scheduler;
    InputRouter input;
    Director director;
    /// Nodes removed during this frame. Keeping them is what lets a callback do anything.
    NodeArray removed;
    std::uint64_t arrivals = 0;
};

Context& context();

} // namespace engine
