/*
 * Drives the engine from outside calls: frame steps, touches, keys and moves to and from the
 * background. A Runtime owns the one Context and publishes it through a global pointer, which
 * `context()` hands to the rest of the engine until the destructor is done. A step advances the
 * fade, runs the scheduler, serves the captures and then releases the removed nodes, in that
 * order.
 */
#include "engine/Runtime.h"

#include "Context.h"

#include <cassert>
#include <utility>

namespace engine {
namespace {

Context* g_context = nullptr;

/// Beyond this many pixels to a design unit, glyphs are rasterised at twice their size.
constexpr float kHighDensity = 1.25f;

/// The scene that input goes to, if any may be delivered now.
Scene* listeningScene(const Director& director, bool inBackground) {
    return inBackground || director.isFading() ? nullptr : director.runningScene();
}

/// One by one, since a node's end may remove more. The array keeps its memory.
void releaseAll(NodeArray& nodes) {
    // The size is read anew each time, so nodes added during a release go too. The slot is already
    // null when its node is let go.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        std::exchange(nodes[i], nullptr);
    nodes.clear();
}

} // namespace

Context& context() {
    assert(g_context);
    return *g_context;
}

bool isRunning() {
    return g_context != nullptr;
}

Runtime::Runtime(const Host& host) : m_context(std::make_unique<Context>(host)) {
    assert(!g_context);
    g_context = m_context.get();
}

Runtime::~Runtime() {
    // The scene, the tasks and the removed nodes go before the application, and the context goes
    // after them all, since code that runs as they end may still call `context()`.
    m_context->director.runScene(nullptr);
    m_context->scheduler.clear();
    releaseAll(m_context->removed);
    m_application.reset();
    m_context->host.store.flush();
    m_context.reset();
    g_context = nullptr;
}

bool Runtime::launch(std::unique_ptr<Application> application) {
    const FrameStore::Hold hold(m_context->store);
    m_application = std::move(application);
    m_context->glAttributes = m_application->glAttributes();
    return m_application->onLaunch();
}

void Runtime::step() {
    Director& director = m_context->director;
    if (director.m_stopped || director.m_ended)
        return;
    const FrameStore::Hold hold(m_context->store);
    director.advanceFade();
    m_context->scheduler.step(director.frameInterval());
    // The list is taken away first, so a capture that `done` asks for waits for the next step. A
    // failed capture reports false and an empty path.
    for (const auto& [file, done] : std::exchange(director.m_captures, {})) {
        const auto path = m_context->host.renderer.capture(prepareFrame(), file);
        done(path.has_value(), path.value_or(""));
    }
    releaseAll(m_context->removed);
}

const DrawList& Runtime::prepareFrame() {
    Renderer& renderer = m_context->host.renderer;
    // At a visible width of 960 units, doubling starts above 1200 pixels. The density must be set
    // before the draw, and the atlas is uploaded after it, with the finished list.
    const bool dense = renderer.pixelWidth() > kHighDensity * m_context->director.visibleRect().width;
    m_context->glyphDensity = dense ? 2 : 1;
    m_context->director.draw(m_context->drawList);
    m_context->atlas.upload(renderer, m_context->drawList);
    return m_context->drawList;
}

void Runtime::touch(TouchPhase phase, Touches touches) {
    const FrameStore::Hold hold(m_context->store);
    if (Scene* scene = listeningScene(m_context->director, m_inBackground))
        m_context->input.touch(*scene, phase, touches);
}

void Runtime::releaseKey(Key key) {
    const FrameStore::Hold hold(m_context->store);
    if (Scene* scene = listeningScene(m_context->director, m_inBackground))
        m_context->input.releaseKey(*scene, key);
}

void Runtime::enterBackground() {
    if (m_inBackground)
        return;
    const FrameStore::Hold hold(m_context->store);
    // Must come before the flag is set: from then on `listeningScene` returns null and the
    // cancellation would be dropped.
    touch(TouchPhase::Cancelled, m_context->input.fingersDown());
    m_inBackground = true;
    if (m_application)
        m_application->onBackground();
    m_context->store.flush();
}

void Runtime::enterForeground() {
    const FrameStore::Hold hold(m_context->store);
    if (std::exchange(m_inBackground, false) && m_application)
        m_application->onForeground();
}

bool Runtime::hasEnded() const {
    return m_context->director.m_ended;
}

} // namespace engine
