#pragma once

#include "engine/Engine.h"
#include "headless/HeadlessHost.h"
#include "headless/MemoryStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

/// A fixture with the headless host and an in-memory store, for any application. Tests of the
/// game's own screens use `GameTest`.
class HostTest : public ::testing::Test {
protected:
    /// Ends the running application, if any, and launches this one on the store as it stands.
    void launch(std::unique_ptr<engine::Application> application);
    /// Launches an application that shows nothing but an empty scene of 1920 x 1080.
    engine::Scene& launchEmpty();
    /// The orderly end, which flushes. The wall clock keeps its time for the next launch.
    void quit();
    /// The end of a killed process: what has not been flushed is lost.
    void kill();

    bool isLaunched() const { return m_host.has_value(); }
    /// The clock, the video outcome, the audio's state and all recorded events are here.
    platform::HeadlessHost& host() { return m_host.value(); }

    // Time

    void step(int frames = 1) { host().step(frames); }
    void stepSeconds(double seconds);
    /// Steps until `done` holds; false if it still doesn't after the time given.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& done, double seconds = 30);

    // Input, at a design point or at the middle of a node on screen.

    struct Spot : engine::Vec2 {
        using Vec2::Vec2;
        Spot(engine::Vec2 point) : Vec2(point) {}
        /// Throws for null, so that a test which finds no node fails there.
        Spot(const engine::Node* node);
    };

    /// None of these runs a frame.
    void press(Spot at, int id = 0) { host().touch(engine::TouchPhase::Began, at, id); }
    void moveFinger(Spot to, int id = 0) { host().touch(engine::TouchPhase::Moved, to, id); }
    void lift(Spot at, int id = 0) { host().touch(engine::TouchPhase::Ended, at, id); }
    void cancelTouch(int id = 0) { host().cancelTouch(id); }
    void background() { host().runtime().enterBackground(); }
    void foreground() { host().runtime().enterForeground(); }

    /// Press, a frame, lift, a frame.
    void tap(Spot at, int id = 0);
    /// Press, an equal move in each frame, lift, a frame.
    void drag(Spot from, Spot to, int frames = 10, int id = 0);
    /// The back key, then a frame.
    void back();

    // What is on screen: visible nodes of the drawn scene, whatever their opacity, in draw order.

    std::vector<engine::Label*> labels() const;
    std::vector<std::string> texts() const;
    /// The topmost label with exactly this text, or null.
    engine::Label* findLabel(std::string_view text) const;
    /// Whether some label contains this.
    bool showsText(std::string_view part) const;

    /// The sprites whose picture's path starts with this.
    std::vector<engine::Sprite*> pictures(std::string_view pathStart) const;
    /// The topmost of them, or null.
    engine::Sprite* findPicture(std::string_view pathStart) const;

    /// The first node of the type in the running scene, hidden or not, or null.
    template <class T>
    T* find() const {
        T* found = nullptr;
        engine::director().runningScene()->visit(
            [&found](engine::Node& node) { found = found ? found : dynamic_cast<T*>(&node); });
        return found;
    }

    /// Draws the frame into a PNG file, to look at.
    void shot(const std::string& file) { ASSERT_TRUE(host().shot(file)) << file; }

    // What was asked of the host since the launch or `clearEvents`.

    std::vector<std::string> effects() const { return subjects(platform::HostEvent::Kind::Effect); }
    int timesPlayed(std::string_view effect) const;
    std::vector<std::string> activityCalls() const { return subjects(platform::HostEvent::Kind::Activity); }
    int vibrations() const { return static_cast<int>(subjects(platform::HostEvent::Kind::Vibrate).size()); }
    std::vector<std::string> missingAssets() const { return subjects(platform::HostEvent::Kind::Missing); }
    void clearEvents() { host().clearEvents(); }
    /// The tune that is playing; empty when there is none.
    const std::string& music() { return host().audio().music(); }

    /// The seed, time, device language and video outcome of the next launch.
    platform::HeadlessOptions m_options;
    platform::MemoryStore m_store;

private:
    std::vector<std::string> subjects(platform::HostEvent::Kind kind) const;

    std::optional<platform::HeadlessHost> m_host;
};
