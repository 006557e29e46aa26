// Touch steps: the hand taps on a widget until the player does.

#include "tutorial/TutoLayer.h"

#include "ui/Ui.h"

#include <algorithm>

using namespace engine;

namespace {

int firstRewardLine() {
    for (int line = 0; line < kBookLineCount; ++line) {
        if (g_GData->isBookRewardReady(line))
            return line;
    }
    return TutoLayer::kNoBookLine;
}

} // namespace

void TutoLayer::startTouchMode() {
    m_nBookLine = firstRewardLine();
    addGuide();
    m_pGuide->run(fadeIn(0.2f));
    m_pGuide->run(forever(sequence(scaleTo(0.2f, 1), call([this] { touchActionTouch(); }), wait(0.3f),
                                   scaleTo(0.4f, kLiftedGuideScale))));
    followTarget();
}

/// Every frame, because the blows that were under way when the battle paused still move and fell enemies.
void TutoLayer::followTarget() {
    if (const TutoTargets targets = script().targets(*this); targets.empty())
        passOver();
    else
        m_pGuide->setPosition(targets.front().guidePoint);
}

void TutoLayer::touchActionTouch() {
    if (!m_pGuide->isVisible())
        return;
    add(sprite("tuto/guide_eff.png"), {.at = m_pGuide->position(), .z = ZRipple, .scale = 0.5f})
        ->run(sequence(together(scaleTo(0.3f, 1.5f), sequence(wait(0.2f), fadeTo(0.1f, 50))), removeSelf()));
}

void TutoLayer::pressTarget(const Touch& touch) {
    const TutoTargets targets = script().targets(*this);
    const auto hit = std::ranges::find_if(targets, [&](const TutoTarget& target) { return target.contains(touch); });
    if (hit == targets.end() || !hit->sprite)
        return;

    const TutoPress& style = script().press;
    m_pTouchBtn = hit->sprite;
    m_pGuide->setVisible(false);
    if (style.grows)
        growButton(*m_pTouchBtn, style.sound);
    else if (style.sound)
        g_Sound->playEff(style.sound);

    if (style.actsAtOnce) {
        forgetTouch();
        choose({hit->index, touch.at});
    }
}

void TutoLayer::releaseTarget(const Touch& touch) {
    const TutoStepInfo& step = script();
    const TutoTargets targets = step.targets(*this);
    // The whole screen has no sprite, so it matches a finger that has pressed nothing.
    const auto pressed = std::ranges::find(targets, m_pTouchBtn, &TutoTarget::sprite);
    letGoOfTarget();
    if (pressed != targets.end() && pressed->contains(touch) && (!step.ready || step.ready(*this)))
        choose({pressed->index, touch.at});
}

void TutoLayer::letGoOfTarget() {
    if (m_pTouchBtn && script().press.grows)
        restoreButton(*m_pTouchBtn);
    m_pGuide->setVisible(true);
}

void TutoLayer::choose(const TutoChoice& choice) {
    const TutoStepInfo& step = script();
    // The step's save comes first, so that the action's own flush stores both or neither.
    endTouchMode();
    step.action(*this, choice);
}

void TutoLayer::endTouchMode() {
    removeGuide();
    saveOn(TutoSave::kOnCompletion);
    if (const float seconds = script().wait; seconds > 0)
        after(seconds, [this] { endTouchMoneEnd(); });
    else
        endTuto();
}
