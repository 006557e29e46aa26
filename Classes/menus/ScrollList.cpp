/*
 * Handles presses inside a scrolling list. A touch within the view grows the item under it,
 * dragging or lifting the finger lets it go, and a lift still on the item calls choose() with its
 * tag. m_pTouchBtn is the held item, or null.
 */
#include "menus/ScrollList.h"

#include <cmath>
#include <utility>

using namespace engine;

namespace {

/// A finger that has moved this far up or down is scrolling.
constexpr float kDragDistance = 10;

} // namespace

void ScrollList::init() {
    initData();
    initImg();
    setBox();
}

ScrollView& ScrollList::view() const {
    // Valid once the list sits in its view; a parent of another type makes the cast throw.
    return dynamic_cast<ScrollView&>(*parent());
}

Vec2 ScrollList::placeOnScreen(const Node* item) const {
    return view().position() + position() + item->position();
}

bool ScrollList::isTouchInside(const Node* item, const Touch& touch) const {
    return Rect::around(placeOnScreen(item), item->size()).contains(touch.at);
}

bool ScrollList::isTouchInsideScroll(const Touch& touch) const {
    return Rect(view().x(), view().y(), view().width(), view().height()).contains(touch.at);
}

bool ScrollList::onTouchBegan(const Touch& touch) {
    // Rows scrolled out of sight still have a place on screen, so the view's bounds are tested
    // before the items.
    if (!takesTouch() || !isTouchInsideScroll(touch))
        return false;
    if (Sprite* item = itemUnder(touch)) {
        letGo(); // Another finger may hold one.
        m_pTouchBtn = item;
        m_vTouchStart = touch.at;
        growButton(*item, pressSound());
    }
    return true;
}

void ScrollList::onTouchMoved(const Touch& touch) {
    // Pressed at y 300, the item is still held at 309 and let go at 310; moving back does not
    // press it again.
    if (std::abs(touch.at.y - m_vTouchStart.y) >= kDragDistance)
        letGo();
}

void ScrollList::onTouchEnded(const Touch& touch) {
    const Sprite* pressed = m_pTouchBtn;
    // Clears m_pTouchBtn before choose() runs, hence the copy above.
    letGo();
    if (pressed && takesTouch() && isTouchInside(pressed, touch))
        choose(pressed->tag(), touch);
}

void ScrollList::onTouchCancelled(const Touch&) {
    letGo();
}

void ScrollList::letGo() {
    if (Sprite* pressed = std::exchange(m_pTouchBtn, nullptr))
        restoreButton(*pressed);
}
