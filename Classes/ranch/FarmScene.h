#pragma once

#include "core/LvDBClass.h"
#include "engine/MessageCentre.h"
#include "ranch/FarmBGClass.h"
#include "ranch/FarmUiClass.h"
#include "ranch/MonsterClass.h"
#include "ranch/RanchZ.h"
#include "ui/SceneFrame.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

class BookLayer;
class EggLabLayer;
class GymLayer;
class LvUpLayer;
class MenuFrame;
class NewPopupLayer;
class OptLayer;
class PopupLayer;
class QuestLayer;
class RubyLayer;
class ShopLayer;
class TutoLayer;

/// The answers to the social-page and review popups.
namespace OfferButton {
enum : int { Later, Accept, Close };
}

/// The home scene. It holds the interface, the creatures and every menu, hands out the player's touches,
/// and runs the drinks, the random events, the rewarded videos and the gifts.
class FarmScene : public SceneFrame {
public:
    static constexpr int kNoCreature = -1;
    static constexpr int kGymLevel = 10;
    static constexpr int kRubyLevel = 20;

    static engine::Ref<engine::Scene> createScene() { return sceneWith<FarmScene>(); }
    static engine::Ref<FarmScene> create() { return createLayer<FarmScene>(); }
    void init();

    void onKeyReleased(engine::Key key) override;
    /// Ends a running drag; the creature goes back to where it was picked up.
    void cancelMT();
    /// The team slot under the finger, or `DropTarget::Ranch`.
    int slotUnder(const engine::Touch& touch) const;

    // The menus, one at a time. A menu takes touches only while it stands still.

    void openEggLab();
    void closeEggLab();
    void openRuby();
    void closeRuby();
    void openShop();
    void closeShop();
    void openGym();
    void closeGym();
    void openBook();
    void closeBook();
    void openQuest();
    void closeQuest();
    void openOpt();
    void closeOpt();
    /// This and the level-up popup wait their turn while something else is open.
    void openNewPopup(int id);
    /// Any id but `kNoCreature` goes on to that creature's line in the book.
    void closeNewPopup(bool flag, int id);
    void openLvUp();
    void closeLvUp();
    void checkNewPopup();
    void checkLvUp();

    // The random event.

    void startEvent();
    void endEvent();
    void openEventPopup();
    void closeEventPopup();
    /// Asks for the video that pays the event's reward.
    void showEventPopup();
    void getEventItem();

    // The popups of the popup layer. A button is an `OfferButton`.

    void openFacebookPopup();
    void selectFaceBookBtn(int button);
    void closeFacebookPopup() { finishPopup(); }
    void openReviewPopup();
    void selectReviewBtn(int button);
    void closeReviewPopup() { finishPopup(); }
    void openExitPopup();
    void closeExitPopup() { finishPopup(); }
    void exitGame();
    void checkUpdate();
    void openUpdatePopup();
    void closeUpdatePopup();

    // Progress.

    /// Follows a rise of the saved level.
    void farmLvUp();
    /// Starts a drink that the caller has paid for.
    void buyShopBuff(int drink);
    /// Reports progress of a `QuestKind`.
    void setQuestData(int kind, int value);
    /// Refreshes the automatic merging button.
    void setAutoC(bool sound);
    /// Pays an `ItemKind` with a flush: coins or gems fly out of `from`, and eggs come with a toast.
    void giveReward(int kind, int amount, engine::Vec2 from);
    /// Shows the toast for eggs that were just added, and restarts the egg timer.
    void announceEggs(int count);

    // The chapters of the tutorial.

    void checkTuto();
    void checkTutoGym();
    void checkTutoRuby();
    void checkTutoTrans(int kind);
    /// Passes a `TutoSource` on, if a step is running.
    void reportToTutorial(int source);

    void shareScreenShot(float dt = 0);
    void afterCaptured(bool ok, const std::string& path);

    std::unique_ptr<FarmBGClass> m_pBG;
    std::unique_ptr<MonsterClass> m_pMonster;
    std::unique_ptr<FarmUiClass> m_pUi;
    std::unique_ptr<_LvDB> m_pLv;

    EggLabLayer* m_pEggLab = nullptr;
    BookLayer* m_pBook = nullptr;
    NewPopupLayer* m_pNewPopup = nullptr;
    LvUpLayer* m_pLvUp = nullptr;
    ShopLayer* m_pShop = nullptr;
    OptLayer* m_pOpt = nullptr;
    QuestLayer* m_pQuest = nullptr;
    PopupLayer* m_pPopup = nullptr;
    GymLayer* m_pGym = nullptr;
    RubyLayer* m_pRuby = nullptr;
    TutoLayer* m_pTuto = nullptr;       ///< Null until a step starts.
    engine::Sprite* m_pBlack = nullptr; ///< The curtain under the menus.

    bool m_bLayerOpen = false; ///< A menu or a popup is open.
    bool m_bLvUpWait = false;
    bool m_bAutoC = false;  ///< An automatic merge is moving a creature.
    bool m_bAutoBT = false; ///< The team is being filled automatically.
    bool m_bEvent = false;  ///< An event item is on screen.
    bool m_bAds = false;    ///< A rewarded video is pending.

private:
    enum class AdsResult { Watched, Unavailable, Skipped };
    using Step = void (FarmScene::*)();

    static constexpr int kNewPopupSlots = 40;
    /// Where the closed book waits to slide in.
    static constexpr engine::Vec2 kParkedBook{800, 0};

    void initData();
    void initImg();
    void initLayer();
    void initSound();
    void addButtons();
    void mainRoop(float dt) override;
    void doNotification(std::string_view text);
    /// True when the eggs laid in the meantime have filled the capacity.
    bool catchUpEggs();
    void onExit() override;
    void release() override;

    bool takesTouch() const override;
    bool takesNewTouch() const override;
    void touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled() override;
    void touchRefused() override { touchCancelled(); }
    bool pressFloatingItem(const engine::Touch& touch);
    void pickUpCreature(const engine::Touch& touch);
    void releaseWidget(const engine::Touch& touch);
    bool isDragging() const { return m_bTouchMonster || m_bTouchMonsterBT; }
    void endDrag(int target);
    void enterHouse(Step open);
    void tapHatchButton();
    void tapAutoCompose();
    void tapGymHouse();
    void tapGate();
    void tapRubyButton();
    bool closeOpenMenu();
    void closeOpenPopup();

    /// Takes the ranch's touches away and draws the curtain.
    void occupy();
    void vacate();
    void showWaitingPopup();
    void openMenu(MenuFrame* menu, engine::Action motion, Step end);
    /// The same for a menu that spends or pays money, which the currency bars stay above.
    void openPanel(MenuFrame* menu, engine::Action motion, Step end);
    void closeMenu(MenuFrame* menu, engine::Action motion, Step end);
    void hideMenu(MenuFrame* menu);
    void finishClosing(MenuFrame* menu);
    void openEggLabEnd();
    void closeEggLabEnd();
    void openRubyEnd();
    void claseRubyEnd();
    void openShopEnd();
    void closeShopEnd();
    void openGymEnd();
    void closeGymEnd();
    void openBookEnd();
    void closeBookEnd();
    void openQuestEnd();
    void closeQuestEnd();
    void openOptEnd();
    void closeOptEnd();
    void openNewPopupEnd();
    void closeNewPopupEnd();
    void openLvUpEnd();
    void closeLvUpEnd();

    bool hasEventItem() const { return m_bEvent && m_pUi->m_pEvent; }
    void roopEvent(float dt);
    void roopBuff(float dt);
    void roopAds(float dt);
    void ads_Ok() { recordAdsResult(AdsResult::Watched); }
    void ads_None() { recordAdsResult(AdsResult::Unavailable); }
    void ads_Skip() { recordAdsResult(AdsResult::Skipped); }
    void recordAdsResult(AdsResult result);
    void getFacebookItem();
    void getUpdateItem();
    void finishPopup();

    void startTutorialStep(int step);
    /// A step of the gym, ruby or transcendence chapter is running.
    bool isLateChapterRunning() const;
    void releaseTutorial();

    bool m_bTouchMonster = false;   ///< A ranch creature is being dragged.
    bool m_bTouchMonsterBT = false; ///< A team creature is.
    std::array<int, kNewPopupSlots> m_aNewPopup{};
    float m_fEventTime = 0;
    bool m_bCapture = false;
    bool m_bFacebookLater = false;
    bool m_bAdsEnd = false;
    AdsResult m_nAdsResult = AdsResult::Watched;
    engine::MessageCentre::Subscription m_subscription;
};
