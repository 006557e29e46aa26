// The ranch's touches and its back key.

#include "ranch/FarmScene.h"

#include "menus/Menus.h"
#include "ui/Ui.h"

#include <utility>

using namespace engine;

namespace {

// Turns finger presses and the back key into the ranch's actions. touchBegan offers a press to the
// floating items, then to the buttons registered in addButtons, then to the level board, and last
// to the creatures. The widget that took it stays in m_pTouchBtn, while a lifted creature is
// marked by m_bTouchMonster or m_bTouchMonsterBT, and touchEnded looks at the drag before the
// widget. Cancelled touches and starting tutorials put the creature back through cancelMT. The
// back key takes its own route and closes a menu or popup, or asks about leaving.
constexpr int kSocialOfferLevel = 5;

} // namespace

void FarmScene::addButtons() {
    const FarmUiClass& ui = *m_pUi;
    // While creatures merge by themselves, the player can only hatch more or stop them.
    const auto addRestingButton = [this](Sprite* button, std::function<void()> action) {
        // The condition is a function, not a value, because m_bAutoC changes long after the
        // buttons are registered.
        addButton(button, std::move(action), {.usable = [this] { return !m_bAutoC; }});
    };
    addButton(ui.m_pHatchBtn, [this] { tapHatchButton(); });
    addRestingButton(ui.m_pEggLabHouse, [this] { enterHouse(&FarmScene::openEggLab); });
    addRestingButton(ui.m_pShopHouse, [this] { enterHouse(&FarmScene::openShop); });
    addRestingButton(ui.m_pGymHouse, [this] { tapGymHouse(); });
    addRestingButton(ui.m_pWmapDoor, [this] { tapGate(); });
    addRestingButton(ui.m_pBookBtn, [this] { openBook(); });
    addRestingButton(ui.m_pQuestBtn, [this] { openQuest(); });
    addRestingButton(ui.m_pRubyBtn, [this] { tapRubyButton(); });
    addRestingButton(ui.m_pOptBtn, [this] { openOpt(); });
    // This button has to stay usable during merging, since it is also the way to stop it.
    addButton(ui.m_pAutoCBtn, [this] { tapAutoCompose(); }, {.usable = [this] { return m_pUi->isAutoCUsable(); }});
    addRestingButton(ui.m_pAutoBTBtn, [this] { m_pMonster->autoBTSetting(); });
}

bool FarmScene::takesTouch() const {
    return m_bTouch && !g_GData->m_bTutoOn && !m_bCapture && !m_bAds;
}

bool FarmScene::takesNewTouch() const {
    // While merging runs, a press is let through without asking the frame, and touchBegan then
    // limits it to the buttons. Otherwise a second finger is refused during a drag, so one
    // creature is held at a time.
    return m_bAutoC || (SceneFrame::takesNewTouch() && !isDragging() && !m_bAutoBT);
}

void FarmScene::touchBegan(const Touch& touch) {
    if (m_bAutoC)
        return SceneFrame::touchBegan(touch);
    // Floating items come before the buttons, so one that drifts across a button gets the press.
    if (pressFloatingItem(touch))
        return;

    SceneFrame::touchBegan(touch);
    if (isTouchInside(m_pUi->m_pLvBoardTouch, touch)) {
        // Claiming the press for the board keeps pickUpCreature from lifting a creature beneath
        // it.
        m_pTouchBtn = m_pUi->m_pLvBoardTouch;
        m_pUi->openLvInfo();
        g_Sound->playEff(sfx::kBaseLevel);
    }
    if (!m_pTouchBtn)
        pickUpCreature(touch);
}

bool FarmScene::pressFloatingItem(const Touch& touch) {
    if (m_pUi->m_pDdong && isTouchInside(m_pUi->m_pDdong, touch)) {
        press(m_pUi->m_pDdong, sfx::kDroppings);
    } else if (hasEventItem() && isTouchInside(m_pUi->m_pEvent, touch)) {
        m_pTouchBtn = m_pUi->m_pEvent;
        // The flight is paused so that the item stays under the finger. A release outside it or a
        // cancelled touch resumes it.
        m_pTouchBtn->pauseActions();
        g_Sound->playEff(sfx::kPick);
    }
    // press has to leave the pile in m_pTouchBtn, as the event branch does by hand, or touchBegan
    // would go on to the buttons underneath.
    return m_pTouchBtn != nullptr;
}

void FarmScene::pickUpCreature(const Touch& touch) {
    // One press sets at most one of the two flags, and endDrag reads them to choose the matching
    // drop call.
    if (const int slot = slotUnder(touch); slot != DropTarget::Ranch)
        m_bTouchMonsterBT = m_pMonster->touchMonsterBT(slot, touch.at);
    else
        m_bTouchMonster = m_pMonster->touchMonster(touch.at);
}

int FarmScene::slotUnder(const Touch& touch) const {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (isTouchInside(m_pUi->m_aSlot[slot], touch))
            return slot;
    }
    // Ranch doubles as "no slot", both when picking up and as a drop target, so it must not equal
    // a slot index.
    return DropTarget::Ranch;
}

void FarmScene::touchMoved(const Touch& touch) {
    if (isDragging())
        m_pMonster->moveMonster(touch.at);
}

void FarmScene::touchEnded(const Touch& touch) {
    // A press on the board lifts no creature, so this path has no level panel to close.
    if (isDragging())
        return endDrag(slotUnder(touch));
    if (m_pTouchBtn)
        releaseWidget(touch);
    m_pUi->closeLvInfo();
}

void FarmScene::releaseWidget(const Touch& touch) {
    const bool inside = isTouchInside(m_pTouchBtn, touch);
    // touchEnded has checked m_pTouchBtn, so a missing item or pile, being null, can't match here.
    if (m_pTouchBtn == m_pUi->m_pEvent) {
        if (inside)
            openEventPopup();
        else
            m_pTouchBtn->resumeActions();
    } else if (m_pTouchBtn == m_pUi->m_pDdong) {
        // The pile gets its normal look back even when the finger left it and nothing is
        // collected.
        restoreButton(*m_pTouchBtn);
        if (inside) {
            PlatformBridge::InterstitialAd_Show();
            m_pUi->getDdongCash();
        }
    } else {
        SceneFrame::touchEnded(touch);
    }
}

void FarmScene::touchCancelled() {
    cancelMT();
    // m_pTouchBtn may be null here, unlike in releaseWidget. Without hasEventItem, two null
    // pointers would match and resumeActions would be called on nothing.
    if (hasEventItem() && m_pTouchBtn == m_pUi->m_pEvent)
        m_pTouchBtn->resumeActions();
    else
        SceneFrame::touchCancelled();
}

void FarmScene::cancelMT() {
    // With no creature held, endDrag finds both flags false and does nothing, so callers needn't
    // check first.
    endDrag(DropTarget::PutBack);
}

void FarmScene::endDrag(int target) {
    // The flag goes first: a merge may open a popup, which would cancel the drag a second time.
    if (std::exchange(m_bTouchMonster, false))
        m_pMonster->dropMonster(target);
    else if (std::exchange(m_bTouchMonsterBT, false))
        m_pMonster->dropMonsterBT(target);
}

void FarmScene::tapHatchButton() {
    if (m_pMonster->getMonsterCount() + m_pMonster->getHatchEggCount() > MonsterClass::kRanchCapacity)
        return m_pPopup->warningPopup(Warning::RanchFull);
    m_pMonster->addEgg();
    const bool mayOffer = !g_GData->m_bFacebookDone && !m_bFacebookLater && g_GData->m_nLv >= kSocialOfferLevel;
    // The offer waits until the egg stock is empty, read after addEgg.
    if (mayOffer && g_GData->m_nEggCount <= 0)
        openFacebookPopup();
}

void FarmScene::enterHouse(Step open) {
    (this->*open)();
    g_Sound->playEff(sfx::kHouse);
}

void FarmScene::tapGymHouse() {
    if (g_GData->m_nLv < kGymLevel)
        m_pPopup->warningPopup(Warning::GymLocked);
    else
        enterHouse(&FarmScene::openGym);
}

void FarmScene::tapGate() {
    if (m_pMonster->getHatchEggCount() != 0)
        m_pPopup->warningPopup(Warning::Hatching);
    else if (!m_pMonster->isMonsterBT())
        m_pPopup->warningPopup(Warning::EmptyTeam);
    else
        m_nNextScene = SceneCode::WorldMap;
}

void FarmScene::tapRubyButton() {
    if (g_GData->m_nLv < kRubyLevel)
        m_pPopup->warningPopup(Warning::RubyLocked);
    else
        openRuby();
}

// Switching off goes through whether or not the button is usable, while switching on also needs
// isAutoCUsable.
void FarmScene::tapAutoCompose() {
    // Merging may have run out while the finger was down; a press meant to stop it must not start it again.
    m_pUi->selectAutoC(!m_pUi->m_bAutoCOn && m_pUi->isAutoCUsable());
}

void FarmScene::onKeyReleased(Key key) {
    if (key != Key::Back || isLeaving() || g_GData->m_bTutoOn || m_bAds)
        return;
    // One press closes one thing: the popup is tried only if no menu was closed.
    if (!m_bLayerOpen)
        openExitPopup();
    else if (!closeOpenMenu() && m_pPopup->m_bTouch)
        closeOpenPopup();
}

bool FarmScene::closeOpenMenu() {
    // A visible menu that takes no touches is passed over, so the key can't close what the finger
    // couldn't.
    const auto standsOpen = [](const MenuFrame* menu) { return menu->isVisible() && menu->m_bTouch; };
    if (standsOpen(m_pShop)) {
        closeShop();
    } else if (standsOpen(m_pQuest)) {
        closeQuest();
    } else if (standsOpen(m_pRuby)) {
        closeRuby();
    } else if (standsOpen(m_pOpt)) {
        // Saved before closing, so that leaving by the key keeps the changed settings.
        g_GData->saveOpt();
        closeOpt();
    } else if (standsOpen(m_pEggLab)) {
        closeEggLab();
    } else if (standsOpen(m_pGym)) {
        closeGym();
    } else if (standsOpen(m_pBook)) {
        closeBook();
    } else if (standsOpen(m_pNewPopup)) {
        closeNewPopup(false, kNoCreature);
    } else if (standsOpen(m_pLvUp)) {
        closeLvUp();
    } else {
        return false;
    }
    return true;
}

void FarmScene::closeOpenPopup() {
    switch (m_pPopup->m_nPopupType) {
    case PopupType::Event:
        return m_pPopup->closeEvent();
    case PopupType::Facebook:
        // The back key counts as answering "later" to an offer.
        return m_pPopup->closeFacebookPopup(OfferButton::Later);
    case PopupType::Review:
        return m_pPopup->closeReviewPopup(OfferButton::Later);
    case PopupType::Exit:
        return m_pPopup->closeExitPopup();
    // Other popups ignore the key and need an answer by touch.
    default:
        return;
    }
}
