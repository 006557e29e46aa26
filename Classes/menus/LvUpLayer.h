#pragma once

#include "menus/MenuFrame.h"

#include <array>

/// The show that celebrates a new ranch level, on the ranch or over a battle's result.
/// Once it has run, a touch anywhere closes it.
class LvUpLayer : public MenuFrame {
public:
    /// Seconds per egg, egg capacity and reward bonus.
    static constexpr int kRowCount = 3;

    static engine::Ref<LvUpLayer> create() { return createLayer<LvUpLayer>(); }

    /// Plays the show for the current level, from its beginning.
    void setLvUpLayer();
    /// The first step of the owner's `closeLvUp`: clears `m_bTouch` and ends what is left of the show,
    /// or cancels a show that the owner has yet to start.
    void stopShow();

    void wingSfxPlay();
    void lvNumSfxPlay();
    void lvUpActionEnd();

    engine::Label* m_pTitle = nullptr;
    engine::Sprite* m_pWingL = nullptr;
    engine::Sprite* m_pWingR = nullptr;
    /// Null until the first show.
    engine::Sprite* m_pMagic = nullptr;
    engine::Label* m_pLvLabel = nullptr;
    std::array<engine::Sprite*, kRowCount> m_aIcon{};
    std::array<engine::Label*, kRowCount> m_aNameLabel{};
    std::array<engine::Label*, kRowCount> m_aValueLabel{};
    engine::Label* m_pTouchLabel = nullptr;

private:
    void initImg() override;
    void touchEnded(const engine::Touch& touch) override;

    void addRow(int row, engine::Vec2 at);
    void playTitle();
    void playMagic();
    void playRows();
    void renewEggIcon(int row);
    void askOwnerToClose();
};
