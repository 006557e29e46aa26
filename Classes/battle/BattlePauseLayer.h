#pragma once

#include "engine/Label.h"
#include "ui/TouchFrame.h"

#include <array>

class BattleScene;

/// The pause screen: leave for the world map, or return to the battle.
class BattlePauseLayer : public TouchFrame {
public:
    static engine::Ref<BattlePauseLayer> create() { return createLayer<BattlePauseLayer>(); }
    void init() { initImg(); }
    void release();

    void openLayer();
    /// The battle goes on when the screen is gone.
    void closeLayer();

    engine::Sprite* m_pBlack = nullptr;
    engine::Label* m_pTitle = nullptr;
    engine::Sprite* m_pLeaveBtn = nullptr;
    engine::Label* m_pLeaveLabel = nullptr;
    engine::Sprite* m_pReturnBtn = nullptr;
    engine::Label* m_pReturnLabel = nullptr;

private:
    BattleScene& battle() const;
    std::array<engine::Node*, 5> widgets() const;

    void initImg();
    engine::Label* addCaption(int textSlot, const engine::Node& button);
    void openLayerEnd() { m_bTouch = true; }
    void closeLayerEnd();
    void leave();
};
