// The game's core on the desktop host, with a scene that prints what reaches it. A touch is
// counted in the store, without a flush. Two corners are buttons.

#include "core/GameApplication.h"
#include "core/Helpers.h"
#include "core/Messages.h"
#include "core/PlatformBridge.h"
#include "desktop/DesktopProgram.h"
#include "engine/Engine.h"

#include <iostream>

using namespace engine;

namespace {

constexpr Rect kVideoButton{0, 0, 100, 100};
// Its right edge is at 1820 + 100 = 1920, the full width of the view.
constexpr Rect kQuitButton{1820, 0, 100, 100};

void say(std::string_view line) {
    // endl flushes each line, so whoever reads the output through a pipe gets it at once and not
    // when a buffer fills.
    std::cout << line << std::endl;
}

class ProbeLayer : public Layer {
public:
    ProbeLayer() {
        setTouchMode(TouchMode::OneByOne);
        add(rectangle(size(), {120, 200, 120}), {.at = middle()});
        // Printed from a callback, not while the scene is still being built.
        after(0, [] { say("ready"); });
    }

private:
    bool onTouchBegan(const Touch& touch) override {
        // The count goes on from what the store already holds, so it adds up over runs that share
        // a store.
        store().setInt("touches", store().getInt("touches") + 1);
        say(format("began %.0f %.0f", touch.at.x, touch.at.y));
        return true;
    }
    void onTouchMoved(const Touch& touch) override { say(format("moved %.0f %.0f", touch.at.x, touch.at.y)); }
    // The line is printed before either button acts, so "ended" comes ahead of whatever the video
    // or the quit causes. What counts is where the finger lifts, not where it went down.
    void onTouchEnded(const Touch& touch) override {
        say(format("ended %.0f %.0f", touch.at.x, touch.at.y));
        if (kVideoButton.contains(touch.at))
            PlatformBridge::Unity_Ads_Show();
        if (kQuitButton.contains(touch.at))
            director().end();
    }
    void onTouchCancelled(const Touch&) override { say("cancelled"); }
    void onKeyReleased(Key key) override { say(key == Key::Back ? "back" : "other key"); }

    MessageCentre::Subscription m_messages = messages().observe(msg::kNotification, say);
};

class Probe : public GameApplication {
    bool onLaunch() override {
        // VirtualDisplay::gameWindow() searches for exactly ^pebblekin$, so the two names must
        // change together.
        director().openView("pebblekin");
        createGlobals();
        setGlviewType(GlviewType::FixedWidth);
        const auto scene = std::make_shared<Scene>();
        scene->add(std::make_shared<ProbeLayer>());
        director().runScene(scene);
        return true;
    }
};

} // namespace

int main(int argc, char** argv) {
    return platform::runDesktopProgram({argv + 1, argv + argc}, std::make_unique<Probe>());
}
