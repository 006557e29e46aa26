#pragma once

#include "menus/MenuFrame.h"
#include "menus/ScrollList.h"

/// A menu whose window holds a scrolling list: the creature book and the quests.
class ListPanel : public MenuFrame, public engine::ScrollViewDelegate {
public:
    /// Refreshes the list from the saved state.
    virtual void setScrollList();

    /// The ranch switches its touch on once the panel has opened, and off when it closes.
    engine::ScrollView* m_pScroll = nullptr;
    engine::Sprite* m_pWin = nullptr;
    engine::Sprite* m_pCloseBtn = nullptr;
    engine::Label* m_pTitle = nullptr;

protected:
    /// The title and, at an offset from it, the close button.
    void addHeading(int textSlot, engine::Vec2 at, engine::Vec2 closeOffset, std::function<void()> close);
    void addList(engine::Ref<ScrollList> list, engine::Rect view);
};
