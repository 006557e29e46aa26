// Drinks, random events, rewarded videos, offers and gifts.

#include "ranch/FarmScene.h"

#include "menus/Menus.h"
#include "ui/Ui.h"

using namespace engine;

namespace {

/// An event comes after this long on the wall clock and then this long on the ranch.
constexpr int kEventRestSeconds = 300;
constexpr float kEventLeadSeconds = 30;

constexpr float kSocialGiftDelay = 0.5f;
/// A save older than this version gets gems for the update, a newer one eggs.
constexpr float kEggGiftVersion = 1.11f;
constexpr int kUpdateGems = 4860;

int randomEventKind() {
    // Rolls 0 to 24 give gold, 25 to 49 gems and 50 to 99 eggs, so half of the events bring eggs.
    const int roll = randomInt(0, 99);
    return roll < 25 ? ItemKind::Gold : roll < 50 ? ItemKind::Gems : ItemKind::Eggs;
}

} // namespace

void FarmScene::setQuestData(int kind, int value) {
    g_GData->setQuestData(kind, QuestDBClass::progressMode(kind), value, kind == QuestKind::EggGrade);
    m_pUi->setQuestEMark();
}

// The saved level must already be raised, because the new limits are looked up by it. The popup
// may only be queued here, but the eggs are granted at once.
void FarmScene::farmLvUp() {
    m_pLv = LvDBClass::getLv(g_GData->m_nLv);
    openLvUp();
    // Eggs are topped up to the new capacity and never cut: with a limit of 20, 12 eggs become 20
    // and 25 stay 25.
    g_GData->m_nEggCount = std::max(g_GData->m_nEggCount, m_pLv->m_nMaxEgg);
    g_GData->saveLastEggTime();
    g_GData->saveData(SaveKey::EggCount, kFlush);
    m_pUi->endSpawnTime();
    m_pUi->setKeepEggCount();
}

// Any kind other than eggs and gold is paid as gems. Quest progress goes in before the payment, so
// that the payment's flush comes after both.
void FarmScene::giveReward(int kind, int amount, Vec2 from) {
    if (kind == ItemKind::Eggs) {
        g_GData->addEggs(amount, kFlush);
        return announceEggs(amount);
    }
    m_pUi->dropItem(kind, amount, from, {}, RanchZ::Drop, false);
    if (kind == ItemKind::Gold) {
        setQuestData(QuestKind::EarnGold, amount);
        g_GData->getGold(amount, kFlush);
    } else {
        setQuestData(QuestKind::EarnGems, amount);
        g_GData->getCash(amount, kFlush);
    }
}

void FarmScene::announceEggs(int count) {
    m_pPopup->eggGetPopup(count);
    m_pUi->endSpawnTime();
    m_pUi->setKeepEggCount();
}

// Drinks

void FarmScene::buyShopBuff(int drink) {
    // roopAds grants the video drink through here as well, so nothing in this method may charge
    // for a drink. For the others buyShop has already taken the gems.
    setQuestData(QuestKind::BuyDrink, 1);
    g_GData->buyShopBuff(drink);
    // One reading of the clock serves the icon and the cards, so that they agree on the seconds
    // left.
    const int now = GameClock::now();
    m_pUi->setBuffIcon(drink, now);
    m_pShop->setBuyBtn(drink, now);
    // The bonus drink's card counts the video drinks.
    if (drink == Drink::VideoRank)
        m_pShop->setBuyBtn(Drink::BonusRank, now);
    g_Sound->playEff(sfx::kBuyDrink);
}

void FarmScene::roopBuff(float) {
    const int now = GameClock::now();
    for (int drink = 0; drink < kDrinkCount; ++drink) {
        if (!g_GData->m_aBuffOn[drink])
            continue;
        // A negative span means that the drink began in the future, as after the clock was set
        // back. Such a drink ends at once, even in the tutorial, since it would otherwise run far
        // too long.
        const int elapsed = GameClock::elapsedSince(g_GData->m_aBuffTime[drink], now);
        // Drinks outlast their time during the tutorial, which needs the boosted hatch.
        if (elapsed < 0 || (elapsed >= kDrinkSeconds && !g_GData->m_bTutoOn)) {
            g_GData->m_aBuffOn[drink] = false;
            g_GData->saveBuff(SaveKey::DrinkOn, drink, kFlush);
        }
        // Done after the switch-off too, because an ended drink is skipped from the next frame on
        // and this is the last chance to show it as over.
        m_pUi->setBuffIcon(drink, now);
        m_pShop->setBuyBtn(drink, now);
    }
}

// The random event

void FarmScene::roopEvent(float dt) {
    if (m_bEvent || GameClock::elapsedSince(g_GData->m_nLastEventTime) < kEventRestSeconds)
        return;
    // Frame time adds up only once the rest is over, so an event comes 300 + 30 = 330 seconds
    // after the saved time at the earliest.
    m_fEventTime += dt;
    if (m_fEventTime >= kEventLeadSeconds) {
        m_fEventTime = 0;
        startEvent();
    }
}

void FarmScene::startEvent() {
    m_bEvent = true;
    m_pUi->setEvent(randomEventKind());
    // The next rest counts from the moment the item appears, not from when it is collected.
    g_GData->saveLastEventTime();
}

void FarmScene::endEvent() {
    // Only the pointer is dropped. The sprite must be removed separately, as getEventItem does.
    m_pUi->m_pEvent = nullptr;
    m_bEvent = false;
}

void FarmScene::openEventPopup() {
    const int kind = m_pUi->m_pEvent->tag();
    m_pPopup->openEventPopup(kind, EventDBClass::getEventItem(kind, g_GData->m_nLv));
    occupy();
}

void FarmScene::closeEventPopup() {
    if (!hasEventItem())
        return;
    m_pUi->m_pEvent->resumeActions();
    finishPopup();
}

void FarmScene::showEventPopup() {
    m_bAds = true;
    m_bAdsEnd = false;
    g_GData->m_nAdsType = AdsType::EventItem;
    PlatformBridge::Unity_Ads_Show();
}

void FarmScene::getEventItem() {
    if (!hasEventItem())
        return;
    // Must come before endEvent, which clears the pointer that closeEventPopup checks; the popup
    // would otherwise stay open.
    closeEventPopup();
    Sprite* item = m_pUi->m_pEvent;
    giveReward(item->tag(), EventDBClass::getEventItem(item->tag(), g_GData->m_nLv), item->position());
    item->remove();
    endEvent();
    g_Sound->playEff(sfx::kBoxOk);
}

// Rewarded videos

void FarmScene::recordAdsResult(AdsResult result) {
    // A result that outlived its video would answer the next request at once.
    if (!m_bAds)
        return;
    m_bAdsEnd = true;
    m_nAdsResult = result;
}

void FarmScene::roopAds(float) {
    if (!m_bAds || !m_bAdsEnd)
        return;
    // Cleared before the reward is paid, so that one result can't pay twice.
    m_bAds = m_bAdsEnd = false;

    const bool forEvent = g_GData->m_nAdsType == AdsType::EventItem;
    if (m_nAdsResult == AdsResult::Watched)
        return forEvent ? getEventItem() : buyShopBuff(Drink::VideoRank);
    if (m_nAdsResult == AdsResult::Unavailable)
        m_pPopup->warningPopup(Warning::NoVideo);
    // The item itself stays on the ranch, since endEvent isn't called. A drink request needs no
    // such step, and the shop stays open.
    if (forEvent)
        closeEventPopup();
}

// Offers and the quit confirmation

void FarmScene::finishPopup() {
    // The ranch has to be vacated first, because openNewPopup and openLvUp only queue while
    // m_bLayerOpen is set.
    vacate();
    showWaitingPopup();
}

void FarmScene::openFacebookPopup() {
    m_pPopup->openFacebookPopup();
    occupy();
}

void FarmScene::selectFaceBookBtn(int button) {
    if (button == OfferButton::Later) {
        // This answer isn't saved and is forgotten with the scene, whereas the other two set the
        // saved mark for good.
        m_bFacebookLater = true;
        return;
    }
    const bool liked = button == OfferButton::Accept;
    if (liked) {
        // Added without a flush, because saving FacebookDone below flushes, so the eggs and the
        // mark that prevents a second gift go out together. Only the toast waits half a second.
        g_GData->addEggs(PopupLayer::kFacebookEggs, kNoFlush);
        after(kSocialGiftDelay, [this] { getFacebookItem(); });
    }
    g_GData->m_bFacebookDone = true;
    g_GData->saveData(SaveKey::FacebookDone, kFlush);
    if (liked)
        PlatformBridge::openURLJNI(links::kSocial);
}

void FarmScene::getFacebookItem() {
    announceEggs(PopupLayer::kFacebookEggs);
}

void FarmScene::openReviewPopup() {
    m_pPopup->openReviewPopup();
    occupy();
}

void FarmScene::selectReviewBtn(int button) {
    if (button == OfferButton::Later)
        return;
    g_GData->m_bReviewDone = true;
    g_GData->saveData(SaveKey::ReviewDone, kFlush);
    if (button == OfferButton::Accept)
        PlatformBridge::openURLJNI(links::kStore);
}

void FarmScene::openExitPopup() {
    // A drag must end before occupy takes the ranch's touches away.
    cancelMT();
    m_pPopup->openExitPopup();
    occupy();
}

void FarmScene::exitGame() {
    director().end();
}

// The update gift

void FarmScene::checkUpdate() {
    if (!g_GData->m_bTutoOn && g_GData->m_fDataVer < GDataClass::kDataVersion)
        openUpdatePopup();
}

void FarmScene::openUpdatePopup() {
    m_pPopup->openUpdatePopup();
    occupy();
}

void FarmScene::closeUpdatePopup() {
    // The gift depends on the old data version, so it is paid before the version is raised. The
    // raised version then keeps checkUpdate from offering it again.
    getUpdateItem();
    g_GData->m_fDataVer = GDataClass::kDataVersion;
    g_GData->saveData(SaveKey::DataVersion, kFlush);
    vacate();
}

void FarmScene::getUpdateItem() {
    if (g_GData->m_fDataVer < kEggGiftVersion)
        giveReward(ItemKind::Gems, kUpdateGems, screenCentre());
    else
        giveReward(ItemKind::Eggs, PopupLayer::kUpdateEggs, screenCentre());
    g_Sound->playEff(sfx::kBoxOk);
}
