#pragma once

#include "engine/Sprite.h"

class BattleScene;

/// The battle's background, and the banners and fades between its waves. Their ends move the battle on.
class BattleBGClass {
public:
    void init(BattleScene* layer) { m_pLayer = layer; }
    void initData() {}
    /// The background, and the entrance banner with the area and the round.
    void initImg();
    void release() {}

    /// "Clear", and the fade to black.
    void set_RoundClear();
    /// The fade back in, and the new wave's number.
    void initNextRound();

    BattleScene* m_pLayer = nullptr;
    engine::Sprite* m_pBG = nullptr;

private:
    void fadeFromBlack();
    void showEntranceBanner();
    void actionStageTextEnd();
    void actionRoundClearEnd();
};
