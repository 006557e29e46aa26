// The ranch's life: set-up, frame step, messages and clean-up.

#include "ranch/FarmScene.h"

#include "menus/Menus.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

constexpr float kAdsResultDelay = 0.1f;

} // namespace

// The order matters. The background and interface objects must exist before initData and initImg
// call them, and setAutoC needs both the interface and the creatures. The frame step and the
// messages use all of these, so they start last.
void FarmScene::init() {
    g_GData->m_nSceneType = SceneType::Ranch;
    m_pBG = std::make_unique<FarmBGClass>();
    m_pBG->init(this);
    m_pUi = std::make_unique<FarmUiClass>();
    m_pUi->init(this);

    initData();
    initImg();
    initLayer();
    initSound();
    addButtons();

    m_pMonster = std::make_unique<MonsterClass>();
    m_pMonster->init(this);
    setAutoC(false);

    checkTuto();
    checkTutoGym();
    checkTutoRuby();
    checkUpdate();

    startMainRoop();
    m_subscription = messages().observe(msg::kNotification, [this](std::string_view text) { doNotification(text); });
}

void FarmScene::initData() {
    // The array starts out as zeros, and a 0 would count as a waiting creature.
    m_aNewPopup.fill(kNoCreature);
    m_pLv = LvDBClass::getLv(g_GData->m_nLv);
    if (g_GData->m_nLastEggTime != 0)
        catchUpEggs();
    // A start time that is missing or lies in the future, as after the clock was set back, is
    // replaced. Otherwise roopEvent would have to wait until the clock had caught up.
    if (g_GData->m_nLastEventTime == 0 || GameClock::elapsedSince(g_GData->m_nLastEventTime) < 0)
        g_GData->saveLastEventTime();
    m_pBG->initData();
    m_pUi->initData();
}

void FarmScene::initImg() {
    m_pBlack = add(backdrop(kBlack), {.z = RanchZ::Curtain, .visible = false});
    m_pBG->initImg();
    m_pUi->initImg();
}

// Menus start in the state their opening motion begins from: shrunk to nothing for popIn, parked
// to the side for the book, and folded to zero width for the quests.
void FarmScene::initLayer() {
    const Placement shrunk{.z = RanchZ::Menu, .scale = 0, .visible = false};
    const Placement hidden{.z = RanchZ::Menu, .visible = false};
    m_pEggLab = add(EggLabLayer::create(), shrunk);
    m_pRuby = add(RubyLayer::create(), shrunk);
    m_pShop = add(ShopLayer::create(), shrunk);
    m_pBook = add(BookLayer::create(), hidden);
    m_pBook->setPosition(kParkedBook);
    m_pNewPopup = add(NewPopupLayer::create(), shrunk);
    m_pLvUp = add(LvUpLayer::create(), hidden);
    m_pOpt = add(OptLayer::create(), shrunk);
    m_pQuest = add(QuestLayer::create(), hidden);
    m_pQuest->setScale(0, 1);
    m_pPopup = add(PopupLayer::create(), {.z = RanchZ::Popup});
    m_pGym = add(GymLayer::create(), shrunk);
}

void FarmScene::initSound() {
    g_Sound->playBGM(bgm::kRanch);
}

void FarmScene::mainRoop(float dt) {
    m_pMonster->roop(dt);
    roopEvent(dt);
    roopBuff(dt);
    roopAds(dt);
    roopEnd();
}

void FarmScene::setAutoC(bool sound) {
    m_pUi->setAutoCBtn(m_pMonster->checkComposeMonster(), sound);
}

// The count is saved whether or not the capacity was reached. The result only tells a caller to
// end the egg timer; initData ignores it, as the interface has no images yet at that point.
bool FarmScene::catchUpEggs() {
    const bool filled = g_GData->catchUpEggs();
    g_GData->saveData(SaveKey::EggCount, kFlush);
    return filled;
}

void FarmScene::doNotification(std::string_view text) {
    if (text == msg::kPause) {
        // A game in the background may be ended without another word.
        m_pMonster->saveWaiting();
    } else if (text == msg::kResume) {
        if (catchUpEggs())
            m_pUi->endSpawnTime();
        m_pUi->setKeepEggCount();
    } else if (m_bAds && text == msg::kAdsOk) {
        // The result is only recorded here, a tenth of a second later, and roopAds acts on it in
        // the frame step.
        after(kAdsResultDelay, [this] { ads_Ok(); });
    } else if (m_bAds && text == msg::kAdsNone) {
        after(kAdsResultDelay, [this] { ads_None(); });
    } else if (m_bAds && text == msg::kAdsSkip) {
        after(kAdsResultDelay, [this] { ads_Skip(); });
    }
}

void FarmScene::onExit() {
    m_subscription.reset();
    // The creatures are still there only when the game ends, which does not go through `release`.
    if (m_pMonster)
        m_pMonster->abandonHatches();
}

void FarmScene::release() {
    g_Sound->stopBGM();
    // Messages are cut off before anything is destroyed, because doNotification uses m_pMonster
    // and m_pUi without checking them.
    m_subscription.reset();

    m_pBG->release();
    m_pUi->release();
    m_pMonster->release();
    m_pBG.reset();
    m_pUi.reset();
    // The null pointer left here is what makes onExit skip abandonHatches after a regular release.
    m_pMonster.reset();
    m_pLv.reset();

    for (MenuFrame* menu : std::initializer_list<MenuFrame*>{m_pEggLab, m_pBook, m_pNewPopup, m_pLvUp, m_pShop, m_pOpt,
                                                             m_pQuest, m_pPopup, m_pGym, m_pRuby})
        menu->release();
    releaseTutorial();
    SceneFrame::release();
}

void FarmScene::shareScreenShot(float) {
    m_bCapture = true;
    // The callback may outlive the scene, so it checks a weak reference before it touches any
    // member. A strong one would keep the scene alive until the capture was done.
    director().captureScreen("screenshot.png", [this, alive = weak_from_this()](bool ok, const std::string& path) {
        if (!alive.expired())
            afterCaptured(ok, path);
    });
}

void FarmScene::afterCaptured(bool ok, const std::string& path) {
    if (ok) {
        logLine(format("Share - screenshot-%s", path.c_str()));
        PlatformBridge::shareScreenShot(path.c_str());
    }
    // Cleared after a failed capture too, or the flag would stay set.
    m_bCapture = false;
}
