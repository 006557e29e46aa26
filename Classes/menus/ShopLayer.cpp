/*
 * Builds the shop's drink cards and turns a press on one into a purchase. Whether a card can be
 * bought is worked out afresh from the saved state in g_GData by a single check, which the button,
 * its tint and the purchase itself share. Gem drinks and the bonus drink start at once through the
 * ranch, while the video drink only asks for a video and leaves the rest to the ranch's frame
 * step. The card nodes are built once, and later calls only change their text, visibility and
 * tint.
 */
#include "menus/ShopLayer.h"

#include "menus/MenuWidgets.h"
#include "ranch/FarmScene.h"
#include "ui/Ui.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kGemPrice = 10;
constexpr int kColumns = 3;

enum : int { kZTitle = 1, kZBackButton, kZCards, kZOnCards };

bool costsGems(int drink) {
    return drink != Drink::VideoRank && drink != Drink::BonusRank;
}

// A running drink can't be bought again, so its time never stacks. The video drink has no price
// and is refused only while it runs.
bool canBuy(int drink) {
    if (g_GData->m_aBuffOn[drink])
        return false;
    if (drink == Drink::BonusRank)
        return g_GData->m_nAdsCount >= kVideoDrinksPerBonus;
    return !costsGems(drink) || g_GData->m_nCash >= kGemPrice;
}

} // namespace

void ShopLayer::initImg() {
    const Vec2 centre = screenCentre() + Vec2{0, -50};
    m_pWin = add(sprite("shop/shopwin.png"), {.at = centre});
    m_pTitle = addTitle(Text::Shop, centre + Vec2{0, 330}, kZTitle);
    m_pCardBatch = add(spriteBatch("shop/card.png"), {.z = kZCards});
    // Cards fill rows of three. Card 4 has column 1 and row 1, so it sits at x -470 + 470 = 0 and
    // y 100 - 320 = -220 from the centre.
    for (int card = 0; card < kDrinkCount; ++card)
        addCard(card, centre + Vec2{-470 + 470 * (card % kColumns), 100 - 320 * (card / kColumns)});
    m_pBackBtn = addBackButton(centre + Vec2{640, 340}, kZBackButton, [this] { ranch().closeShop(); });
}

void ShopLayer::addCard(int card, Vec2 at) {
    const float textRoom = m_pCardBatch->addSprite({.at = at, .tag = card})->width() - 40;
    m_aPotion[card] = add(sprite(format("potion/potion_%d.png", card)), {.at = {at.x, at.y + 25}, .z = kZOnCards});
    m_aNameLabel[card] = add(textLabel(g_TD->drinkName(card), 30, {.outline = 3, .maxWidth = textRoom}),
                             {.at = {at.x, at.y + 110}, .z = kZOnCards});
    m_aEffectLabel[card] =
        add(textLabel(g_TD->drinkEffect(card), 30, {.color = kYellow, .outline = 3, .maxWidth = textRoom}),
            {.at = {at.x, at.y - 15}, .z = kZOnCards});
    addBuyButton(card, {at.x, at.y - 85});
}

void ShopLayer::addBuyButton(int card, Vec2 at) {
    Sprite* button = m_aBuyBtn[card] = add(sprite("option/opt_sub_btn.png"), {.at = at, .z = kZOnCards, .tag = card});
    const Vec2 middle = button->middle();
    const TextStyle style{.outline = 3, .maxWidth = button->width() - 24};

    // Made for every card, even one that costs no gems, so that refreshing and tinting can use it
    // without a null check. setBuyBtn hides it where it doesn't belong.
    m_aGemMark[card] = button->add(sprite("shop/cashmark.png"), {.at = middle + Vec2{-25, 0}});
    if (costsGems(card))
        m_aPriceLabel[card] =
            button->add(latinLabel(format("x%d", kGemPrice), 34, style), {.at = middle + Vec2{25, -5}});
    else if (card == Drink::VideoRank)
        m_aPriceLabel[card] = button->add(textLabel(Text::ViewAd, 34, style), {.at = middle});
    else
        m_aPriceLabel[card] = button->add(latinLabel("", 34, style), {.at = middle});
    m_aTimeLabel[card] = button->add(latinLabel("", 40, {.color = kDisabledCaption, .outline = 4}), {.at = middle});
    addButton(button, [this, card] { buyShop(card); }, {.usable = [card] { return canBuy(card); }});
}

// A pending video blocks the shop's touches, so a press can't ask for a second one before the
// result is in.
bool ShopLayer::takesTouch() const {
    return MenuFrame::takesTouch() && !ranch().m_bAds;
}

void ShopLayer::setBuyBtn(int card, int now) {
    if (!isVisible())
        return;
    const bool running = g_GData->m_aBuffOn[card];
    m_aTimeLabel[card]->setVisible(running);
    m_aPriceLabel[card]->setVisible(!running);
    m_aGemMark[card]->setVisible(!running && costsGems(card));
    if (running) {
        // A drink can be overdue, since none ends during the tutorial.
        const int left = kDrinkSeconds - GameClock::elapsedSince(g_GData->m_aBuffTime[card], now);
        // An overdue drink would give zero or less, so a remainder of -5 is shown as "1s".
        m_aTimeLabel[card]->setText(format("%ds", std::max(left, 1)));
    } else if (card == Drink::BonusRank) {
        m_aPriceLabel[card]->setText(format("%d/%d", g_GData->m_nAdsCount, kVideoDrinksPerBonus));
    }
    tintCard(card);
}

void ShopLayer::setBuyBtn() {
    for (int card = 0; card < kDrinkCount; ++card) {
        if (costsGems(card))
            tintCard(card);
    }
}

void ShopLayer::tintCard(int card) {
    tintButton(canBuy(card), {m_aBuyBtn[card], m_aGemMark[card]}, m_aPriceLabel[card]);
}

void ShopLayer::buyShop(int card) {
    if (!canBuy(card))
        return;
    if (card == Drink::VideoRank) {
        // Both values go in before the request: results are dropped while m_bAds is false, and
        // roopAds picks the reward by the type.
        ranch().m_bAds = true;
        g_GData->m_nAdsType = AdsType::Drink;
        PlatformBridge::Unity_Ads_Show();
        return;
    }
    // Paid first, so that the drink's flush commits both.
    if (costsGems(card))
        spendGems(kGemPrice);
    ranch().buyShopBuff(card);
    // buyShopBuff refreshes the bought card, but the others must follow the smaller balance: 15
    // gems leave 5, too few for another drink.
    setBuyBtn();
}
