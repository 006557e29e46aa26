#pragma once

#include "engine/Engine.h"
#include "headless/HeadlessHost.h"
#include "headless/MemoryStore.h"
#include "ui/SceneFrame.h"

class BattleScene;
class FarmScene;

namespace bench {

inline constexpr int kFullRanch = 121;
inline constexpr int kSecond = platform::HeadlessHost::kFramesPerSecond;
inline constexpr engine::PixelSize kWindow{1280, 720};

struct LateGameOptions {
    int creatures = kFullRanch;
    int language = Language::English;
    engine::PixelSize view = kWindow;
    /// In memory if there is none.
    engine::Store* store = nullptr;
};

/// The real game at its heaviest, on the headless host: a player with everything open, whose creatures
/// all look different and all glow. It starts on the title, with the preload done.
class LateGame {
public:
    explicit LateGame(const LateGameOptions& options = {});

    platform::HeadlessHost& host() { return m_host; }

    /// One frame short of drawing it: the step and the draw list.
    const engine::DrawList& advance();
    void advance(int frames);
    /// One whole frame.
    void show() { m_host.renderer().draw(advance()); }

    /// These build the scene, put it on stage with no fade and run no frame.
    void enter(SceneCode scene);
    FarmScene& enterRanch();
    /// The last round of master mode.
    BattleScene& enterBattle();

    /// Runs `frame`, and tells whether nothing happened in it. The ranch, which nobody touches, is always
    /// idle; a battle is while the gauges fill and no loot lands.
    bool isIdleDuring(const std::function<void()>& frame);

    /// Leaves the scene as the game does, and runs until the fade to the next is over.
    void changeScene(SceneCode next);

private:
    void writeSave(const LateGameOptions& options);

    platform::MemoryStore m_memory;
    platform::HeadlessHost m_host;
};

/// The layer of the running scene.
template <class T = SceneFrame>
T& runningLayer() {
    return dynamic_cast<T&>(*engine::director().runningScene()->children().front());
}

} // namespace bench
