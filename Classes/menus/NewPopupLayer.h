#pragma once

#include "menus/MenuFrame.h"

/// Announces a creature that the player has found for the first time.
class NewPopupLayer : public MenuFrame {
public:
    static engine::Ref<NewPopupLayer> create() { return createLayer<NewPopupLayer>(); }

    void setMonster(int id);

    engine::Sprite* m_pWin = nullptr;
    engine::Sprite* m_pBackBtn = nullptr;
    engine::Sprite* m_pEff = nullptr;
    /// Tagged with the creature's id.
    engine::Sprite* m_pMonster = nullptr;
    engine::Label* m_pNewLabel = nullptr;
    engine::Sprite* m_pTypeIcon = nullptr;
    engine::Label* m_pNameLabel = nullptr;
    engine::Sprite* m_pInfoBtn = nullptr;

private:
    void initImg() override;
};
