// The battle scene's own input. Its overlays listen for themselves.

#include "battle/BattleScene.h"

#include "battle/BattleDataClass.h"
#include "battle/BattleFailedLayer.h"
#include "battle/BattleMonsterClass.h"
#include "battle/BattlePauseLayer.h"
#include "battle/BattleResultLayer.h"
#include "battle/BattleUiClass.h"
#include "menus/LvUpLayer.h"
#include "ui/Ui.h"

using namespace engine;

bool BattleScene::isTouchInMonster(const Node* sprite, const Touch& touch) {
    // The position is the middle of the feet, so the box reaches half a width to either side and a
    // full height up: at (300, 200), a sprite of 100 by 120 covers x 250 to 350 and y 200 to 320.
    return Rect{sprite->x() - sprite->width() / 2, sprite->y(), sprite->width(), sprite->height()}.contains(touch.at);
}

// Gates the speed and pause buttons and the choice of a target. The retry box does not ask it, so
// auto retry can still be cancelled over a story or an end screen.
bool BattleScene::isFullTouchMode() const {
    return m_bTouch && !m_bResult && !m_bStory && !g_GData->m_bTutoOn;
}

void BattleScene::touchBegan(const Touch& touch) {
    const BattleUiClass& ui = *m_pBattleUi;
    if (isFullTouchMode()) {
        if (isTouchInside(ui.m_pX2Btn, touch))
            press(ui.m_pX2Btn);
        if (!m_pTutoLayer && isTouchInside(ui.m_pPauseBtn, touch))
            press(ui.m_pPauseBtn);
    }
    // The box is tested before the enemies, so a touch on it does not change the target behind it.
    if (ui.m_pRetryBox && isTouchInside(ui.m_pRetryBox, touch))
        pressRetryBox(touch);
    else if (isFullTouchMode())
        pickEnemy(touch);
}

// While the question shows, the box itself stops reacting and its answers take over. They are
// reached through the box's hit test, so they have to lie within it.
void BattleScene::pressRetryBox(const Touch& touch) {
    if (!m_pBattleUi->m_bRetrySelect) {
        m_pTouchBtn = m_pBattleUi->m_pRetryBox;
        return;
    }
    for (Sprite* answer : m_pBattleUi->m_aRetryBtn)
        if (isTouchInside(answer, touch))
            return press(answer);
}

// Where enemies overlap, the lowest slot wins. With slot 2 targeted, a touch on it clears the
// target, and one on slot 0 moves the target there.
void BattleScene::pickEnemy(const Touch& touch) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const Sprite* enemy = m_pBattleMonster->m_aMonster[Side::Enemy][slot];
        if (!enemy || !enemy->isVisible() || !isTouchInMonster(enemy, touch))
            continue;
        if (m_pBattleData->m_pStage->m_nTarget == slot)
            m_pBattleMonster->off_Target();
        else
            m_pBattleMonster->on_Target(slot);
        return;
    }
}

void BattleScene::touchEnded(const Touch& touch) {
    Sprite* pressed = m_pTouchBtn;
    if (!pressed)
        return;
    // Comes before the checks, so that a button is also restored when the finger has slid off it
    // or a pause has begun.
    restoreButton(*pressed);
    if (m_bPause || !isTouchInside(pressed, touch))
        return;

    // `pressed` is not null here, so a retry box that is absent or already closed matches none of
    // these.
    BattleUiClass& ui = *m_pBattleUi;
    if (pressed == ui.m_pRetryBox || pressed == ui.m_aRetryBtn[BattleUiClass::kNo])
        ui.changeRetrySelectMode();
    else if (pressed == ui.m_aRetryBtn[BattleUiClass::kYes])
        ui.closeRetry();
    else if (pressed == ui.m_pX2Btn && isFullTouchMode())
        changeSpeed();
    else if (pressed == ui.m_pPauseBtn && isFullTouchMode())
        openPause();
}

void BattleScene::onKeyReleased(Key key) {
    if (key != Key::Back || isLeaving() || m_pTutoLayer || m_bStory)
        return;
    if (m_bPause) {
        if (m_pPauseLayer->m_bTouch)
            m_pPauseLayer->closeLayer();
    } else if (m_bResult) {
        backOnEndScreen();
    } else {
        openPause();
    }
}

// Back goes one step at a time: it skips the running result, closes an open level-up window, and
// quits once a screen's buttons are ready.
void BattleScene::backOnEndScreen() {
    if (m_pFailedLayer->m_bTouch || m_pResultLayer->m_bBtn) {
        g_GData->m_bAutoRetry = false;
        battleQuit();
    } else if (m_pResultLayer->m_pLvUp->isVisible() && m_pResultLayer->m_pLvUp->m_bTouch) {
        m_pResultLayer->closeLvUp();
    } else {
        m_pResultLayer->skipResult();
    }
}
