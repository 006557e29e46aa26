#pragma once

#include "menus/MenuFrame.h"

/// The ruby exchange, which turns rubies into eggs, whatever the ranch's egg capacity.
class RubyLayer : public MenuFrame {
public:
    /// The rubies that a single exchange costs.
    static constexpr int kSinglePrice = 486;

    static engine::Ref<RubyLayer> create() { return createLayer<RubyLayer>(); }

    /// Shows the egg of the current grade on the board.
    void setBoardEgg();
    /// Refreshes both buttons from the ruby balance.
    void setChangeBtn();
    /// Starts the single or the tenfold exchange if the rubies cover it.
    void startChange(bool x10);
    /// Pays the rubies and adds the eggs. The multiplier is 2 for a lucky exchange, otherwise 1.
    void startChangeEggEnd(int multiplier);
    void startChangeEnd() { m_bChange = false; }

    /// An exchange is running, and whether it is the tenfold one.
    bool m_bChange = false;
    bool m_bChange10 = false;
    engine::Sprite* m_pWin = nullptr;
    engine::Label* m_pTitle = nullptr;
    engine::Sprite* m_pBoardEgg = nullptr;
    engine::Sprite* m_pBackBtn = nullptr;
    engine::Sprite* m_pChangeBtn = nullptr;
    engine::Sprite* m_pChangeIcon = nullptr;
    engine::Label* m_pChangeLabel = nullptr;
    engine::Sprite* m_pChangeBtn10 = nullptr;
    engine::Sprite* m_pChangeIcon10 = nullptr;
    engine::Label* m_pChangeLabel10 = nullptr;
    engine::Label* m_pBonusLabel = nullptr;

private:
    void initImg() override;
    bool takesNewTouch() const override { return !m_bChange && takesTouch(); }

    void buildBoard();
    void buildChangeButtons();
    engine::Sprite* addChangeButton(engine::Vec2 at, bool x10);
    void addSparkle(engine::Vec2 at, bool lucky);
    void announceEggs(int count, bool lucky);
};
