/*
 * Dims the battle and offers two buttons, one to leave it and one to play on. The title, buttons
 * and captions are built at scale 0, spring up when the layer opens and shrink when it closes.
 * Only after they have shrunk does the battle get its input back and its pause end. Times here are
 * plain seconds, whatever the battle speed.
 */
#include "battle/BattlePauseLayer.h"

#include "battle/BattleScene.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

enum Z { kZDim, kZButton, kZText };

} // namespace

void BattlePauseLayer::initImg() {
    const Vec2 centre = screenCentre();
    m_pBlack = add(backdrop(kBlack), {.z = kZDim, .opacity = 220});
    m_pTitle = add(textLabel(Text::Pause, 140, {.color = kYellow, .outline = 14}),
                   {.at = centre + Vec2{0, 220}, .z = kZText, .scale = 0});
    m_pLeaveBtn = add(sprite("battle/pause_back_btn.png"), {.at = centre + Vec2{-180, -30}, .z = kZButton, .scale = 0});
    m_pLeaveLabel = addCaption(Text::PauseLeave, *m_pLeaveBtn);
    m_pReturnBtn = add(sprite("battle/pause_play_btn.png"), {.at = centre + Vec2{180, -30}, .z = kZButton, .scale = 0});
    m_pReturnLabel = addCaption(Text::PauseReturn, *m_pReturnBtn);

    addButton(m_pLeaveBtn, [this] { leave(); });
    addButton(m_pReturnBtn, [this] { closeLayer(); });
}

// Reads the button's position, so the button must be built first.
Label* BattlePauseLayer::addCaption(int textSlot, const Node& button) {
    return add(textLabel(textSlot, 80, {.outline = 8}),
               {.at = {button.x(), button.y() - 150}, .z = kZText, .scale = 0});
}

void BattlePauseLayer::release() {
    removeButtons();
    removeChildren();
}

// The cast is unchecked: the layer may only be added to a `BattleScene`.
BattleScene& BattlePauseLayer::battle() const {
    return static_cast<BattleScene&>(*parent());
}

// What grows and shrinks. The backdrop is left out, as it comes and goes with the layer.
std::array<Node*, 5> BattlePauseLayer::widgets() const {
    return {m_pTitle, m_pLeaveBtn, m_pLeaveLabel, m_pReturnBtn, m_pReturnLabel};
}

void BattlePauseLayer::openLayer() {
    setVisible(true);
    m_pTitle->run(scaleTo(0.2f, 1));
    // Ends after 0.8 s, when the leave button reports the opening as done for all.
    const Action spring = sequence(wait(0.3f), backOut(scaleTo(0.5f, 1)));
    m_pLeaveBtn->run(sequence(spring, call([this] { openLayerEnd(); })));
    m_pReturnBtn->run(spring);
    for (Label* caption : {m_pLeaveLabel, m_pReturnLabel})
        caption->run(sequence(wait(0.3f), scaleTo(0.2f, 1)));
}

void BattlePauseLayer::closeLayer() {
    for (Node* widget : widgets())
        widget->run(scaleTo(0.1f, 0));
    // Waits exactly as long as the widgets take to shrink.
    m_pLeaveBtn->run(sequence(wait(0.1f), call([this] { closeLayerEnd(); })));
}

void BattlePauseLayer::closeLayerEnd() {
    // The screen takes input while it closes. A second close must not outlive this one and end the next pause.
    for (Node* widget : widgets()) {
        widget->stopActions();
        widget->setScale(0);
    }
    forgetTouch();
    m_bTouch = false;
    setVisible(false);
    battle().m_bPause = false;
    battle().m_bTouch = true;
}

void BattlePauseLayer::leave() {
    g_GData->m_bAutoRetry = false;
    battle().battleQuit();
}
