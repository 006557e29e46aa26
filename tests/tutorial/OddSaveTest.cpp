// The tutorial on ranches that a new player's would never be.

#include "menus/Menus.h"
#include "tutorial/TutorialScenes.h"

using namespace engine;

namespace {

using OddSave = TutorialScenes;

// The shop house is already pressed when both popups open, so its release must not open the shop
// behind them. The guide then has to close both before step 10 can find the shop open.
TEST_F(OddSave, PopupsThatNoStepForesawAreClosedBeforeTheNextMenuOpens) {
    startAt(8);
    ASSERT_TRUE(playUntilStep(9));
    press(ranch().m_pUi->m_pShopHouse);
    ranch().openNewPopup(0);
    ranch().openLvUp();
    step();
    lift(ranch().m_pUi->m_pShopHouse);
    EXPECT_FALSE(ranch().m_pShop->isVisible());

    ASSERT_TRUE(playUntilStep(10));
    EXPECT_TRUE(ranch().m_pShop->isVisible());
    for (const MenuFrame* popup : std::initializer_list<MenuFrame*>{ranch().m_pNewPopup, ranch().m_pLvUp})
        EXPECT_FALSE(popup->isVisible() || popup->m_bTouch);
}

} // namespace
