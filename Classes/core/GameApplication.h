#pragma once

#include "engine/Runtime.h"

/// The game as a host starts it. Makes the three globals at launch and runs the title scene.
class GameApplication : public engine::Application {
public:
    ~GameApplication() override;

    engine::GlAttributes glAttributes() const override;
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;

    /// Makes `g_GData` from the store, then `g_Sound` and `g_TD`, which read it.
    static void createGlobals();
};
