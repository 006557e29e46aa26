/*
 * Follows a single finger from press to lift and turns it into button actions. A finger is taken
 * only while none is tracked, and its id then picks its moves and its end out of later events.
 * Lifts and cancellations meet in finishTouch, which runs the matching virtual step and then
 * forgets both the finger and the pressed button.
 */
#include "ui/TouchFrame.h"

#include "core/SoundClass.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kPressSeconds = 0.1f;

} // namespace

void growButton(Node& button, const char* sound, float scale) {
    button.run(scaleTo(kPressSeconds, scale));
    if (sound)
        g_Sound->playEff(sound);
}

void restoreButton(Node& button) {
    button.run(scaleTo(kPressSeconds, 1));
}

bool TouchFrame::isTouchInside(const Node* node, const Touch& touch) {
    return Rect::around(node->position(), node->size()).contains(touch.at);
}

bool TouchFrame::isTouchSpriteInside(const Node* box, const Node* button, const Touch& touch) {
    // The subtraction gives the box's bottom left corner, from which its children are placed. A
    // 200 by 100 box at (300, 200) has it at (200, 150), so a child at (50, 20) is tested around
    // (250, 170).
    return Rect::around(box->position() - box->middle() + button->position(), button->size()).contains(touch.at);
}

bool TouchFrame::Button::contains(const Touch& touch) const {
    return options.box ? isTouchSpriteInside(options.box, sprite, touch) : isTouchInside(sprite, touch);
}

void TouchFrame::addButton(Sprite* button, std::function<void()> action) {
    addButton(button, std::move(action), {});
}

void TouchFrame::addButton(Sprite* button, std::function<void()> action, ButtonOptions options) {
    m_buttons.push_back({button, std::move(action), std::move(options)});
}

void TouchFrame::removeButtons() {
    m_buttons.clear();
    // A finger may still be down; without a pressed button its end neither acts on nor resizes a
    // sprite that is gone.
    m_pTouchBtn = nullptr;
}

void TouchFrame::onTouchesBegan(Touches touches) {
    if (m_nTouchID != kNoTouch || !takesNewTouch())
        return;
    m_nTouchID = touches.front().id;
    touchBegan(touches.front());
}

void TouchFrame::onTouchesMoved(Touches touches) {
    if (const Touch* touch = trackedAmong(touches); touch && takesTouch())
        touchMoved(*touch);
}

void TouchFrame::onTouchesEnded(Touches touches) {
    finishTouch(touches, false);
}

void TouchFrame::onTouchesCancelled(Touches touches) {
    finishTouch(touches, true);
}

void TouchFrame::finishTouch(Touches touches, bool cancelled) {
    const Touch* touch = trackedAmong(touches);
    if (!takesTouch()) {
        // Any finger's end drops the tracked one here, and what that was holding must not stay held.
        if (m_nTouchID != kNoTouch)
            touchRefused();
        forgetTouch();
    } else if (touch) {
        // The step comes before forgetTouch, because it still needs m_pTouchBtn.
        cancelled ? touchCancelled() : touchEnded(*touch);
        forgetTouch();
    }
}

void TouchFrame::touchBegan(const Touch& touch) {
    for (const Button& button : m_buttons) {
        // The hit test comes first, so `usable` is asked only for buttons under the finger.
        if (button.contains(touch) && (!button.options.usable || button.options.usable()))
            press(button.sprite, button.options.sound, button.options.pressedScale);
    }
}

void TouchFrame::touchEnded(const Touch& touch) {
    // A sprite that was pressed through `press` but never listed is not found, so the screen that
    // pressed it must handle the lift in its own override.
    const auto pressed = std::ranges::find(m_buttons, m_pTouchBtn, &Button::sprite);
    if (pressed == m_buttons.end())
        return;
    // A copy, because the action may remove its own button.
    const Button button = *pressed;
    // The button shrinks and is tested before the action runs, since the action may remove the
    // sprite that both need.
    restoreButton(*button.sprite);
    if (button.contains(touch))
        button.action();
}

void TouchFrame::touchRefused() {
    // Only the listed buttons are surely grown: other widgets may be pressed at their own scale, or pulse.
    if (std::ranges::find(m_buttons, m_pTouchBtn, &Button::sprite) != m_buttons.end())
        restoreButton(*m_pTouchBtn);
}

void TouchFrame::touchCancelled() {
    // Unlike touchRefused, this shrinks whatever was pressed, listed or not.
    if (m_pTouchBtn)
        restoreButton(*m_pTouchBtn);
}

void TouchFrame::press(Sprite* button, const char* sound, float scale) {
    m_pTouchBtn = button;
    growButton(*button, sound, scale);
}

void TouchFrame::forgetTouch() {
    m_nTouchID = kNoTouch;
    m_pTouchBtn = nullptr;
}

const Touch* TouchFrame::trackedAmong(Touches touches) const {
    const auto found = std::ranges::find(touches, m_nTouchID, &Touch::id);
    return found == touches.end() ? nullptr : &*found;
}
