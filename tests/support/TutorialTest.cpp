#include "support/TutorialTest.h"

#include "menus/LvUpLayer.h"
#include "ui/Screen.h"

using namespace engine;

namespace {

constexpr int kPatienceSeconds = 120;
constexpr int kDragRoundFrames = 70;

} // namespace

testing::AssertionResult TutorialTest::playUntil(const std::function<bool()>& done) {
    for (auto lastProgress = host().unixSeconds();;) {
        if (const auto step = waitingStep(); step && (m_stepsMet.empty() || m_stepsMet.back() != *step)) {
            m_stepsMet.push_back(*step);
            lastProgress = host().unixSeconds();
        }
        if (done())
            return testing::AssertionSuccess();
        if (host().unixSeconds() - lastProgress > kPatienceSeconds)
            return testing::AssertionFailure() << "Stuck after the steps " << testing::PrintToString(m_stepsMet);
        makeMove();
    }
}

testing::AssertionResult TutorialTest::playUntilStep(int step) {
    return playUntil([this, step] { return waitingStep() == step; });
}

testing::AssertionResult TutorialTest::playTutorial() {
    return playUntil([] { return g_GData->m_nTutoStep == kTutorialFinished && !g_GData->m_bTutoOn; });
}

std::optional<int> TutorialTest::waitingStep() const {
    const TutoLayer* tutorial = overlay();
    if (!tutorial || !tutorial->m_bTouch || director().isFading())
        return std::nullopt;
    return tutorial->m_nStep;
}

TutoPath TutorialTest::watchDrag() {
    // The hand is lifted, and so larger, only where it starts; it fades out where it ends.
    TutoPath path;
    const Sprite& hand = *overlay()->m_pGuide;
    for (int frame = 0; frame < kDragRoundFrames; ++frame) {
        step();
        if (hand.scaleX() > 1)
            path.from = hand.position();
        else if (hand.opacity() < 255)
            path.to = hand.position();
    }
    return path;
}

void TutorialTest::makeMove() {
    if (!waitingStep()) {
        // Between steps, a level-up after a battle asks for a tap by itself.
        if (const auto* levelUp = find<LvUpLayer>(); levelUp && levelUp->m_bTouch && !g_GData->m_bTutoOn)
            tap(levelUp);
        else
            step();
    } else if (overlay()->m_nMode == TutoKind::Text) {
        tap(overlay()->m_pTextBox);
    } else if (overlay()->m_nMode == TutoKind::Touch) {
        // The host would deliver a touch beyond the screen's edge, which no finger can make.
        const Vec2 at = overlay()->m_pGuide->position();
        Rect{0, 0, winW(), winH()}.contains(at) ? tap(at) : step();
    } else {
        const auto [from, to] = watchDrag();
        drag(from, to);
    }
}
