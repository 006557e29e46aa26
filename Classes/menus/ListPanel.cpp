/*
 * Builds the parts that list menus share: a title with its close button, and a scroll view whose
 * touch starts switched off.
 */
#include "menus/ListPanel.h"

#include "menus/MenuWidgets.h"

using namespace engine;

void ListPanel::setScrollList() {
    // The cast is unchecked, so the content must be the `ScrollList` from `addList`.
    static_cast<ScrollList*>(m_pScroll->content())->setBox();
}

void ListPanel::addHeading(int textSlot, Vec2 at, Vec2 closeOffset, std::function<void()> close) {
    m_pTitle = addTitle(textSlot, at, 2);
    m_pCloseBtn = add(closeButtonPicture(), {.at = at + closeOffset, .z = 1});
    addButton(m_pCloseBtn, std::move(close));
}

void ListPanel::addList(Ref<ScrollList> list, Rect view) {
    m_pScroll = add(std::make_shared<ScrollView>(view.size(), std::move(list)), {.at = {view.x, view.y}, .z = 3});
    m_pScroll->setDelegate(this);
    m_pScroll->setTouchEnabled(false);
}
