#pragma once

#include "menus/MenuFrame.h"

/// The egg lab, where gold raises the grade of the eggs and so the ranks that hatch from them.
class EggLabLayer : public MenuFrame {
public:
    static engine::Ref<EggLabLayer> create() { return createLayer<EggLabLayer>(); }

    /// The gold that the next upgrade costs.
    static int getUpPrice();

    /// Refreshes the upgrade button from the grade and the gold.
    void setUpBtn();
    /// Puts the egg of the current grade in place, and returns the old one for the caller to remove.
    engine::Sprite* setEgg();
    /// Starts the machine if the gold covers the price, which is paid when it stops.
    void eggUpgrade();
    void eggUpgradeEnd();

    /// The machine is running.
    bool m_bUpgrade = false;
    engine::Sprite* m_pWin = nullptr;
    engine::Label* m_pTitle = nullptr;
    engine::Sprite* m_pUpBtn = nullptr;
    engine::Sprite* m_pPriceIcon = nullptr;
    engine::Label* m_pPriceLabel = nullptr;
    engine::Sprite* m_pBackBtn = nullptr;
    engine::Sprite* m_pEgg = nullptr;
    engine::Label* m_pRankLabel = nullptr;
    engine::Sprite* m_pArrow = nullptr;
    engine::Sprite* m_pLabAni = nullptr;

private:
    void initImg() override;
    bool takesNewTouch() const override { return !m_bUpgrade && takesTouch(); }

    void buildUpgradeButton();
    void buildMachine();
    void setRankLabel();
    void showNewGrade();
};
