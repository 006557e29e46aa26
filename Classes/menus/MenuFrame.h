#pragma once

#include "engine/Label.h"
#include "ui/TouchFrame.h"

class FarmScene;

/// The base of every menu and popup. Its owner creates it once, keeps it hidden while it is closed,
/// and sets `m_bTouch` while it stands open. While the tutorial runs, it leaves the touches to that.
class MenuFrame : public TouchFrame {
public:
    void init();
    /// Empties the layer when its scene ends.
    void release();

protected:
    virtual void initData() {}
    /// Builds the fixed nodes. Opening the menu only refreshes them.
    virtual void initImg() {}

    bool takesTouch() const override;
    /// A menu that closes under a finger must not reopen with the button still grown.
    void touchRefused() override { touchCancelled(); }

    /// The parent, for a layer that the ranch owns.
    FarmScene& ranch() const;
    /// Takes gems from the saved balance, without a flush, and from the ranch's counter.
    void spendGems(int price) const;

    engine::Label* addTitle(int textSlot, engine::Vec2 at, int z);
    engine::Sprite* addBackButton(engine::Vec2 at, int z, std::function<void()> action);
};
