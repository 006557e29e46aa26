/*
 * Holds the running scene, fades between scenes and maps between the view and the design
 * coordinates. A change of scene takes effect at once, but the old scene, already off stage, is
 * still drawn for the first half of a fade. advanceFade moves the clock that shownScene and draw
 * read. openView overwrites the design size, so setDesignSize has to come after it.
 */
#include "engine/Director.h"

#include "Context.h"
#include "Motion.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

void Director::openView(const std::string& name) {
    m_viewSize = context().host.renderer.openView(name, context().glAttributes);
    m_designSize = m_viewSize;
}

void Director::setDesignSize(Size size, ResolutionPolicy policy) {
    m_designSize = size;
    if (!hasView())
        return;
    // One side is kept and the other follows the view's shape: a fixed height of 640 on a 1920 by
    // 1080 view gives a width of about 1138.
    if (policy == ResolutionPolicy::FixedHeight)
        m_designSize.width = size.height * m_viewSize.width / m_viewSize.height;
    else if (policy == ResolutionPolicy::FixedWidth)
        m_designSize.height = size.width * m_viewSize.height / m_viewSize.width;
}

Rect Director::visibleRect() const {
    Size visible = m_designSize;
    if (hasView()) {
        visible = {std::min(m_designSize.width, m_designSize.height * m_viewSize.width / m_viewSize.height),
                   std::min(m_designSize.height, m_designSize.width * m_viewSize.height / m_viewSize.width)};
    }
    return Rect::around({m_designSize.width / 2, m_designSize.height / 2}, visible);
}

Vec2 Director::toDesign(Vec2 fraction) const {
    const Rect visible = visibleRect();
    // The fraction counts down from the top edge, while design coordinates count upwards.
    return {visible.x + fraction.x * visible.width, visible.top() - fraction.y * visible.height};
}

void Director::runScene(Ref<Scene> scene) {
    fadeToScene(std::move(scene), 0);
}

void Director::fadeToScene(Ref<Scene> scene, float seconds) {
    context().input.forgetFingers();
    const Ref<Scene> old = std::exchange(m_scene, std::move(scene));
    m_outgoing = seconds > 0 ? old : nullptr;
    m_fadeDuration = seconds;
    m_fadeElapsed = 0;
    if (old) {
        // The change may have been asked for by a callback of the old scene, which must then
        // outlive this call.
        context().removed.push_back(old);
        old->setOnStage(false);
    }
    if (m_scene)
        m_scene->setOnStage(true);
}

Scene* Director::shownScene() const {
    return m_fadeElapsed < m_fadeDuration / 2 ? m_outgoing.get() : m_scene.get();
}

void Director::captureScreen(std::string file, CaptureHandler done) {
    m_captures.push_back({std::move(file), std::move(done)});
}

void Director::advanceFade() {
    if (!isFading())
        return;
    m_fadeElapsed += m_frameInterval;
    if (m_fadeElapsed >= m_fadeDuration - kTimeSlack) {
        m_fadeDuration = 0;
        m_outgoing.reset();
    }
}

void Director::draw(DrawList& list) const {
    list.reset(visibleRect());
    if (const Node* scene = shownScene())
        scene->drawTree(list, scene->localTransform());
    if (isFading()) {
        // Rises to 1 at half time, when shownScene switches, and falls again. A quarter of the way
        // through it is 0.5, an opacity of 127.
        const double darkness = 1 - std::abs(2 * m_fadeElapsed / m_fadeDuration - 1);
        list.add({}, list.view(), context().atlas.white(), vertexColor(kBlack, static_cast<int>(darkness * 255)));
    }
}

} // namespace engine
