#pragma once

#include "engine/Label.h"
#include "ui/TouchFrame.h"

#include <array>

class BattleScene;

namespace EndButton {
enum : int { Leave, Retry, Next };
}

/// What the victory and the defeat screen share: the buttons that lead on, and auto retry's countdown.
class BattleEndLayer : public TouchFrame {
public:
    static constexpr int kMaxButtons = 3;

    /// Empties the layer when the battle ends.
    virtual void release();

    engine::Label* m_pTitleText = nullptr;
    engine::Sprite* m_pBG = nullptr;
    /// By `EndButton`; null for one that this screen lacks.
    std::array<engine::Sprite*, kMaxButtons> m_aBtn{};
    std::array<engine::Label*, kMaxButtons> m_aBtnLabel{};
    engine::Sprite* m_pFarmBtn = nullptr;
    engine::Label* m_pFarmLabel = nullptr;
    engine::Sprite* m_pQuestEMark = nullptr;
    int m_nRetryCount = 0; ///< The numbers of the countdown that have passed.

protected:
    BattleScene& battle() const;

    /// Adds the buttons, shrunk to nothing. Their captions, the quest mark and the countdown follow above `z`.
    void buildButtons(bool withNext, int z);
    /// Grows the buttons, and then calls `onBtnActionEnd`.
    void onBtn();
    virtual void onBtnActionEnd();

    void playRetryCount();
    void retryCountEnd();

private:
    std::pair<engine::Sprite*, engine::Label*> addExit(int textSlot, engine::Vec2 at, int z,
                                                       void (BattleScene::*leave)());
};
