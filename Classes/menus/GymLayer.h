#pragma once

#include "core/Codes.h"
#include "menus/MenuFrame.h"

/// The gym, where gems raise the level of a creature type and with it the type's bonuses in battle.
class GymLayer : public MenuFrame {
public:
    /// Power, HP and skill chance.
    static constexpr int kBonusCount = 3;

    static engine::Ref<GymLayer> create() { return createLayer<GymLayer>(); }

    /// Shows a type's level, bonuses and price.
    void setTypeBox(int type);
    /// Greys a type's button while the gems are short or the type is at `kTopGymLevel`.
    void setTypeBtn(int type);
    /// Raises the type's level, below the top one, if the gems cover the price. In the tutorial it is free.
    void typeLvUp(int type);
    void typeLvUpEnd(int type) { setTypeBox(type); }
    void typeLvUpAllEnd() { m_bTouch = true; }

    engine::Sprite* m_pWin = nullptr;
    engine::Label* m_pTitle = nullptr;
    std::array<engine::Sprite*, kTypeCount> m_aMonster{};
    std::array<engine::Sprite*, kTypeCount> m_aShadow{};
    std::array<engine::Sprite*, kTypeCount> m_aTypeBox{};
    std::array<engine::Sprite*, kTypeCount> m_aTypeIcon{};
    std::array<engine::Label*, kTypeCount> m_aTypeName{};
    std::array<engine::Label*, kTypeCount> m_aLvLabel{};
    std::array<engine::Label*, kTypeCount> m_aNowLabel{};
    std::array<engine::Label*, kTypeCount> m_aNextLabel{};
    Grid<engine::Label*, kTypeCount, kBonusCount> m_aStatLabel{};
    Grid<engine::Label*, kTypeCount, kBonusCount> m_aNowValue{};
    Grid<engine::Label*, kTypeCount, kBonusCount> m_aNextValue{};
    Grid<engine::Sprite*, kTypeCount, kBonusCount> m_aArrow{};
    /// Children of the type boxes.
    std::array<engine::Sprite*, kTypeCount> m_aLvUpBtn{};
    std::array<engine::Sprite*, kTypeCount> m_aCashMark{};
    std::array<engine::Label*, kTypeCount> m_aPriceLabel{};
    engine::Sprite* m_pBackBtn = nullptr;

private:
    void initImg() override;

    void buildAthletes();
    engine::Sprite* addAthlete(int type, engine::Vec2 at, int z, bool facesLeft);
    void addTypeBox(int type, engine::Vec2 at);
    void addBonusTable(int type);
    void addLvUpButton(int type);
    void celebrate(int type);
};
