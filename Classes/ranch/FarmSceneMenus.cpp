// Opening and closing the menus, and the popups that wait their turn.

#include "ranch/FarmScene.h"

#include "menus/Menus.h"
#include "ui/Ui.h"

#include <utility>

using namespace engine;

namespace {

constexpr float kCurtainSeconds = 0.1f;
constexpr int kCurtainOpacity = 200;
constexpr float kBookSlideSeconds = 0.25f;
constexpr float kQuestUnfoldSeconds = 0.2f;
constexpr int kReviewLevel = 7;

} // namespace

void FarmScene::occupy() {
    m_bLayerOpen = true;
    m_bTouch = false;
    // What closed a moment ago may still be fading the curtain out.
    m_pBlack->stopActions();
    m_pBlack->setVisible(true);
    // A fade that was just stopped can leave any opacity behind, so each opening starts from
    // clear.
    m_pBlack->setOpacity(0);
    m_pBlack->run(fadeTo(kCurtainSeconds, kCurtainOpacity));
}

void FarmScene::vacate() {
    m_bLayerOpen = false;
    m_bTouch = true;
}

// The end step runs as the last action of the sequence. For most menus that step is what turns the
// menu's own m_bTouch on, so a new menu needs one or it will not react.
void FarmScene::openMenu(MenuFrame* menu, Action motion, Step end) {
    menu->setVisible(true);
    menu->run(sequence(std::move(motion), call([this, end] { (this->*end)(); })));
    occupy();
}

void FarmScene::openPanel(MenuFrame* menu, Action motion, Step end) {
    openMenu(menu, std::move(motion), end);
    m_pUi->changeLayerUiZoder();
}

// m_bLayerOpen stays set until the end step calls hideMenu, so a popup that turns up during the
// closing motion still waits.
void FarmScene::closeMenu(MenuFrame* menu, Action motion, Step end) {
    // Off before the motion starts, so that a second press can't begin another closing.
    menu->m_bTouch = false;
    menu->run(sequence(std::move(motion), call([this, end] { (this->*end)(); })));
    m_pBlack->run(fadeOut(kCurtainSeconds));
}

// Waiting popups aren't shown from here, because the caller may have something else to open first:
// the book after a new creature, or a tutorial chapter after a level-up.
void FarmScene::hideMenu(MenuFrame* menu) {
    vacate();
    menu->setVisible(false);
    m_pBlack->setVisible(false);
}

// The waiting popup must come last. It draws the curtain again, and hideMenu would take that
// curtain away if it ran afterwards.
void FarmScene::finishClosing(MenuFrame* menu) {
    hideMenu(menu);
    m_pUi->removeLayerUiZoder();
    showWaitingPopup();
}

// A new creature goes before a level-up. If both wait, the first call opens its popup and sets
// m_bLayerOpen, so openLvUp merely sets m_bLvUpWait again and gets its turn at a later close.
void FarmScene::showWaitingPopup() {
    checkNewPopup();
    checkLvUp();
}

void FarmScene::openEggLab() {
    m_pEggLab->setUpBtn();
    openPanel(m_pEggLab, popIn(), &FarmScene::openEggLabEnd);
}

void FarmScene::openEggLabEnd() {
    m_pEggLab->m_bTouch = true;
}

void FarmScene::closeEggLab() {
    closeMenu(m_pEggLab, popOut(), &FarmScene::closeEggLabEnd);
}

void FarmScene::closeEggLabEnd() {
    finishClosing(m_pEggLab);
}

void FarmScene::openRuby() {
    m_pRuby->setBoardEgg();
    openPanel(m_pRuby, popIn(), &FarmScene::openRubyEnd);
}

void FarmScene::openRubyEnd() {
    m_pRuby->m_bTouch = true;
}

void FarmScene::closeRuby() {
    closeMenu(m_pRuby, popOut(), &FarmScene::claseRubyEnd);
}

void FarmScene::claseRubyEnd() {
    finishClosing(m_pRuby);
}

void FarmScene::openShop() {
    openPanel(m_pShop, popIn(), &FarmScene::openShopEnd);
    // Only now, because a hidden shop leaves its cards alone.
    for (int card = 0; card < kDrinkCount; ++card)
        m_pShop->setBuyBtn(card, GameClock::now());
}

void FarmScene::openShopEnd() {
    m_pShop->m_bTouch = true;
}

void FarmScene::closeShop() {
    closeMenu(m_pShop, popOut(), &FarmScene::closeShopEnd);
}

void FarmScene::closeShopEnd() {
    finishClosing(m_pShop);
}

void FarmScene::openGym() {
    for (int type = 0; type < kTypeCount; ++type)
        m_pGym->setTypeBox(type);
    openPanel(m_pGym, popIn(), &FarmScene::openGymEnd);
}

void FarmScene::openGymEnd() {
    m_pGym->m_bTouch = true;
}

void FarmScene::closeGym() {
    closeMenu(m_pGym, popOut(), &FarmScene::closeGymEnd);
}

void FarmScene::closeGymEnd() {
    finishClosing(m_pGym);
}

void FarmScene::openBook() {
    m_pBook->setScrollList();
    openPanel(m_pBook, backOut(moveTo(kBookSlideSeconds, {0, 0})), &FarmScene::openBookEnd);
    g_Sound->playEff(sfx::kBoxOpen);
}

void FarmScene::openBookEnd() {
    m_pBook->m_bTouch = true;
    // The list has a touch switch of its own. It stays off during the tutorial and while the book
    // shows a creature's details, as it can when closeNewPopupEnd leads here.
    m_pBook->m_pScroll->setTouchEnabled(!g_GData->m_bTutoOn && !m_pBook->m_bMonInfo);
}

void FarmScene::closeBook() {
    m_pBook->m_pScroll->setTouchEnabled(false);
    closeMenu(m_pBook, moveTo(kBookSlideSeconds, kParkedBook), &FarmScene::closeBookEnd);
}

void FarmScene::closeBookEnd() {
    finishClosing(m_pBook);
}

void FarmScene::openQuest() {
    m_pQuest->setScrollList();
    openPanel(m_pQuest, scaleTo(kQuestUnfoldSeconds, 1), &FarmScene::openQuestEnd);
    g_Sound->playEff(sfx::kBoxOpen);
}

void FarmScene::openQuestEnd() {
    m_pQuest->m_bTouch = true;
    m_pQuest->m_pScroll->setTouchEnabled(!g_GData->m_bTutoOn);
}

void FarmScene::closeQuest() {
    m_pQuest->m_pScroll->setTouchEnabled(false);
    // Folds the width alone back to zero, the state that initLayer gave the menu and that
    // openQuest unfolds from.
    closeMenu(m_pQuest, scaleTo(kQuestUnfoldSeconds, 0, 1), &FarmScene::closeQuestEnd);
}

void FarmScene::closeQuestEnd() {
    finishClosing(m_pQuest);
}

void FarmScene::openOpt() {
    openMenu(m_pOpt, popIn(), &FarmScene::openOptEnd);
    g_Sound->playEff(sfx::kNewPopup);
}

void FarmScene::openOptEnd() {
    m_pOpt->m_bTouch = true;
}

void FarmScene::closeOpt() {
    closeMenu(m_pOpt, popOut(), &FarmScene::closeOptEnd);
}

void FarmScene::closeOptEnd() {
    finishClosing(m_pOpt);
}

void FarmScene::openNewPopup(int id) {
    if (m_bLayerOpen) {
        // Takes the first free one of the 40 slots. When none is free, the id gets no popup.
        if (const auto slot = std::ranges::find(m_aNewPopup, kNoCreature); slot != m_aNewPopup.end())
            *slot = id;
        return;
    }
    cancelMT();
    m_pUi->closeLvInfo();
    m_pNewPopup->setMonster(id);
    openMenu(m_pNewPopup, popIn(), &FarmScene::openNewPopupEnd);
    m_pUi->setBookEMark();
    g_Sound->playEff(sfx::kNewPopup);
}

void FarmScene::openNewPopupEnd() {
    m_pNewPopup->m_bTouch = true;
}

void FarmScene::closeNewPopup(bool, int id) {
    // The tag carries the id across the closing motion, since a Step takes no arguments.
    // closeNewPopupEnd reads it back.
    m_pNewPopup->setTag(id);
    closeMenu(m_pNewPopup, popOut(), &FarmScene::closeNewPopupEnd);
}

void FarmScene::closeNewPopupEnd() {
    hideMenu(m_pNewPopup);
    const int id = m_pNewPopup->tag();
    if (id == kNoCreature)
        return showWaitingPopup();
    // Popups that still wait stay queued here and get their turn when the book closes.
    m_pBook->openMonInfo(bookLine(creatureKind(id), creatureType(id)));
    openBook();
}

void FarmScene::checkNewPopup() {
    const auto waiting = std::ranges::find_if(m_aNewPopup, [](int id) { return id != kNoCreature; });
    // The slot is emptied before the popup opens, so it can already take an id that arrives while
    // the popup is up.
    if (waiting != m_aNewPopup.end())
        openNewPopup(std::exchange(*waiting, kNoCreature));
}

void FarmScene::openLvUp() {
    if (m_bLayerOpen) {
        // A flag and not a count, so several rises during one wait lead to a single popup.
        m_bLvUpWait = true;
        return;
    }
    cancelMT();
    m_pUi->closeLvInfo();
    // This popup has no opening motion. It waits out the 0.1 seconds of the curtain's fade and is
    // then filled in and shown.
    m_pLvUp->run(sequence(wait(kCurtainSeconds), call([this] { openLvUpEnd(); })));
    occupy();
}

void FarmScene::openLvUpEnd() {
    m_pLvUp->setLvUpLayer();
    m_pLvUp->setVisible(true);
}

void FarmScene::closeLvUp() {
    m_pLvUp->stopShow();
    closeMenu(m_pLvUp, fadeOut(kCurtainSeconds), &FarmScene::closeLvUpEnd);
}

void FarmScene::closeLvUpEnd() {
    hideMenu(m_pLvUp);
    checkTutoGym();
    checkTutoRuby();
    // A running chapter goes first. The review offer and the waiting popups hold back until a
    // later close.
    if (isLateChapterRunning())
        return;
    // From level 7 on, the review offer takes the turn of the waiting popups until it has been
    // answered for good. They follow when it closes, through finishPopup.
    if (!g_GData->m_bTutoOn && !g_GData->m_bReviewDone && g_GData->m_nLv >= kReviewLevel)
        openReviewPopup();
    else
        showWaitingPopup();
}

void FarmScene::checkLvUp() {
    // The flag is cleared before the call, because openLvUp sets it again if something is still
    // open. Clearing it afterwards would lose that level-up.
    if (std::exchange(m_bLvUpWait, false))
        openLvUp();
}
