#pragma once

#include "engine/ScrollView.h"
#include "ui/TouchFrame.h"

/// The content of a `ListPanel`'s scroll view. Its items are pressed like buttons while the view
/// goes on hearing the same finger, and a press that turns into a drag is let go.
class ScrollList : public engine::Layer {
public:
    void init();
    /// Refreshes every row from the saved state.
    virtual void setBox() = 0;

    /// Where an item stands on screen while the panel is open.
    engine::Vec2 placeOnScreen(const engine::Node* item) const;
    bool isTouchInside(const engine::Node* item, const engine::Touch& touch) const;
    bool isTouchInsideScroll(const engine::Touch& touch) const;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    engine::Sprite* m_pTouchBtn = nullptr;
    engine::Vec2 m_vTouchStart;

protected:
    /// Sets the content size.
    virtual void initData() = 0;
    virtual void initImg() = 0;
    void onEnter() override { initTouch(); }
    void initTouch() { setTouchMode(engine::TouchMode::OneByOne); }

    virtual bool takesTouch() const { return view().isTouchEnabled(); }
    /// The item that the touch may press, or null.
    virtual engine::Sprite* itemUnder(const engine::Touch& touch) const = 0;
    /// Null for none.
    virtual const char* pressSound() const { return nullptr; }
    /// The item with this tag was pressed and released.
    virtual void choose(int tag, const engine::Touch& touch) = 0;

    engine::ScrollView& view() const;
    template <class Panel>
    Panel& panel() const {
        return dynamic_cast<Panel&>(*view().parent());
    }

private:
    void letGo();
};
