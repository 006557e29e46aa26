/*
 * Gives the menus their common life cycle and widgets: `init` loads data before it builds nodes,
 * and `release` ends the touch before it drops the buttons and nodes.
 */
#include "menus/MenuFrame.h"

#include "ranch/FarmScene.h"
#include "ui/Ui.h"

using namespace engine;

void MenuFrame::init() {
    initData();
    initImg();
}

void MenuFrame::release() {
    m_bTouch = false;
    removeButtons();
    removeChildren();
}

bool MenuFrame::takesTouch() const {
    return m_bTouch && !g_GData->m_bTutoOn;
}

FarmScene& MenuFrame::ranch() const {
    // The parent must be the ranch: the cast throws for a parent of another type.
    return dynamic_cast<FarmScene&>(*parent());
}

Label* MenuFrame::addTitle(int textSlot, Vec2 at, int z) {
    return add(textLabel(textSlot, 70, {.outline = 7}), {.at = at, .z = z});
}

Sprite* MenuFrame::addBackButton(Vec2 at, int z, std::function<void()> action) {
    Sprite* button = add(sprite("egglab/back_btn.png"), {.at = at, .z = z});
    addButton(button, std::move(action));
    return button;
}

void MenuFrame::spendGems(int price) const {
    g_GData->getCash(-price, kNoFlush);
    FarmUiClass& ui = *ranch().m_pUi;
    ui.m_nCash -= price;
    ui.setCash();
}
