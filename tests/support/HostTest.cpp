/*
 * Runs an application in a headless host and drives it frame by frame. The store and the options
 * belong to the fixture and outlive each host, which is how a save and the clock pass from one
 * launch to the next. The queries walk the nodes that are shown or the events that the host has
 * recorded. Stepping, input and event queries need a launched host: without one, the optional's
 * value() throws.
 */
#include "support/HostTest.h"

#include "headless/ShownNodes.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using namespace platform;

namespace {

// Rounds to the nearest frame, so that a product just under a whole number doesn't lose one.
int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * HeadlessHost::kFramesPerSecond));
}

class EmptyApplication : public Application {
    bool onLaunch() override {
        director().openView("test");
        director().setDesignSize({1920, 1080}, ResolutionPolicy::FixedWidth);
        director().runScene(std::make_shared<Scene>());
        return true;
    }
};

} // namespace

HostTest::Spot::Spot(const Node* node)
    : Vec2(node ? node->screenBox().centre() : throw std::invalid_argument("There is no such node to touch")) {}

void HostTest::launch(std::unique_ptr<Application> application) {
    quit();
    ASSERT_TRUE(m_host.emplace(m_store, m_options).runtime().launch(std::move(application)));
}

Scene& HostTest::launchEmpty() {
    launch(std::make_unique<EmptyApplication>());
    return *director().runningScene();
}

void HostTest::quit() {
    // The clock is read before the host is destroyed; the next launch gets it through m_options.
    if (m_host)
        m_options.unixSeconds = m_host->unixSeconds();
    m_host.reset();
}

void HostTest::kill() {
    // Copied before quit(), whose orderly end flushes the rest. The store is then reopened with
    // this copy, which undoes that late flush.
    StoreEntries flushed = m_store.flushed();
    quit();
    m_store.reopen(std::move(flushed));
}

void HostTest::stepSeconds(double seconds) {
    step(framesIn(seconds));
}

bool HostTest::stepUntil(const std::function<bool()>& done, double seconds) {
    // The condition is tested before the first frame and after each one, so zero seconds still
    // gives one test.
    for (int framesLeft = framesIn(seconds); !done(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        step();
    }
    return true;
}

void HostTest::tap(Spot at, int id) {
    press(at, id);
    step();
    lift(at, id);
    step();
}

void HostTest::drag(Spot from, Spot to, int frames, int id) {
    press(from, id);
    for (int frame = 1; frame <= frames; ++frame) {
        // With 10 frames from x = 0 to x = 100 the moves are at 10, 20 and so on up to 100, so the
        // finger has reached `to` before it lifts.
        moveFinger(from + (to - from) * (static_cast<float>(frame) / frames), id);
        step();
    }
    lift(to, id);
    step();
}

void HostTest::back() {
    host().runtime().releaseKey(Key::Back);
    step();
}

std::vector<Label*> HostTest::labels() const {
    std::vector<Label*> found;
    for (Node* node : shownNodes()) {
        if (auto* label = dynamic_cast<Label*>(node))
            found.push_back(label);
    }
    return found;
}

std::vector<std::string> HostTest::texts() const {
    std::vector<std::string> found;
    for (const Label* label : labels())
        found.push_back(label->text());
    return found;
}

Label* HostTest::findLabel(std::string_view text) const {
    const auto shown = labels();
    // Searched backwards because later nodes are drawn on top.
    const auto found = std::ranges::find(shown.rbegin(), shown.rend(), text, &Label::text);
    return found == shown.rend() ? nullptr : *found;
}

bool HostTest::showsText(std::string_view part) const {
    return std::ranges::any_of(texts(), [part](const std::string& text) { return text.find(part) != text.npos; });
}

std::vector<Sprite*> HostTest::pictures(std::string_view pathStart) const {
    std::vector<Sprite*> found;
    for (Node* node : shownNodes()) {
        if (auto* sprite = dynamic_cast<Sprite*>(node); sprite && pictureOf(*sprite).starts_with(pathStart))
            found.push_back(sprite);
    }
    return found;
}

Sprite* HostTest::findPicture(std::string_view pathStart) const {
    const auto found = pictures(pathStart);
    return found.empty() ? nullptr : found.back();
}

int HostTest::timesPlayed(std::string_view effect) const {
    return static_cast<int>(std::ranges::count(effects(), effect));
}

std::vector<std::string> HostTest::subjects(HostEvent::Kind kind) const {
    std::vector<std::string> found;
    for (const HostEvent& event : m_host.value().events()) {
        if (event.kind == kind)
            found.push_back(event.subject);
    }
    return found;
}
