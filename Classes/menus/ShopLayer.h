#pragma once

#include "core/Codes.h"
#include "menus/MenuFrame.h"

/// The drink shop: a card for each `Drink`, whose button shows its price or the seconds it has left.
class ShopLayer : public MenuFrame {
public:
    static engine::Ref<ShopLayer> create() { return createLayer<ShopLayer>(); }

    /// Refreshes a card, unless the shop is hidden. `now` is a `GameClock` value.
    void setBuyBtn(int card, int now);
    /// Tints the idle gem cards by the gem balance.
    void setBuyBtn();
    /// Buys the drink if the saved state allows it. The video drink is granted later, by the ranch.
    void buyShop(int card);

    engine::Sprite* m_pWin = nullptr;
    engine::Label* m_pTitle = nullptr;
    engine::SpriteBatch* m_pCardBatch = nullptr;
    std::array<engine::Sprite*, kDrinkCount> m_aPotion{};
    std::array<engine::Label*, kDrinkCount> m_aNameLabel{};
    std::array<engine::Label*, kDrinkCount> m_aEffectLabel{};
    std::array<engine::Sprite*, kDrinkCount> m_aBuyBtn{};
    std::array<engine::Sprite*, kDrinkCount> m_aGemMark{};
    std::array<engine::Label*, kDrinkCount> m_aPriceLabel{};
    std::array<engine::Label*, kDrinkCount> m_aTimeLabel{};
    engine::Sprite* m_pBackBtn = nullptr;

private:
    void initImg() override;
    bool takesTouch() const override;

    void addCard(int card, engine::Vec2 at);
    void addBuyButton(int card, engine::Vec2 at);
    void tintCard(int card);
};
