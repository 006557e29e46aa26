#pragma once

#include "battle/BattleEndLayer.h"
#include "battle/BattleRecords.h"

class LvUpLayer;

/// The steps of the victory's count-up, in order.
enum class ResultState {
    Opening,
    Exp,
    BeforeExpBonus,
    ExpBonus,
    BeforeGold,
    Gold,
    BeforeGoldBonus,
    GoldBonus,
    BeforeGems,
    Gems,
    BeforeGemBonus,
    GemBonus,
    BeforeRubies,
    Rubies,
    Counted,
    LevelUp,
    BeforeButtons,
    ButtonsGrowing,
    Ready,
    Countdown,
};

/// The victory screen: the stars, the gains counted up line by line, a level-up and the buttons.
/// It only displays. The gains are stored before it opens, so it is made while the old level still holds.
class BattleResultLayer : public BattleEndLayer {
public:
    /// Indices into `m_aGet`.
    enum Gain { kGold, kGems, kGoldBonus, kGemBonus, kRubies, kExp, kExpBonus, kGainCount };
    /// Indices into `m_aShow`.
    enum Line { kExpLine, kGoldLine, kGemLine, kRubyLine, kLineCount };

    static engine::Ref<BattleResultLayer> create() { return createLayer<BattleResultLayer>(); }
    void init();
    void release() override;

    void openLayer();
    /// Jumps to the end of the count-up, if that is running.
    void skipResult();
    void openLvUp();
    void closeLvUp();

    engine::Sprite* m_pBlack = nullptr;
    LvUpLayer* m_pLvUp = nullptr;
    /// Right, left, middle.
    std::array<engine::Sprite*, kMaxStars> m_aStarBack{};
    std::array<engine::Sprite*, kMaxStars> m_aStar{};
    engine::Sprite* m_pInfoBox = nullptr;
    engine::Label* m_pTimeTitle = nullptr;
    engine::Label* m_pTimeLabel = nullptr;
    engine::Label* m_pLvLabel = nullptr;
    engine::Label* m_pLvTitle = nullptr;
    engine::Sprite* m_pGageBack = nullptr;
    engine::Sprite* m_pGage = nullptr;
    engine::Label* m_pExpTitle = nullptr;
    engine::Label* m_pExpLabel = nullptr;
    engine::Label* m_pExpPlus = nullptr;
    std::array<engine::Sprite*, kLootKindCount> m_aItemIcon{};
    std::array<engine::Label*, kLootKindCount> m_aItemLabel{};
    std::array<engine::Label*, kLootKindCount> m_aItemPlus{};
    engine::Sprite* m_pRubyIcon = nullptr;
    engine::Label* m_pRubyLabel = nullptr;

    ResultState m_nState = ResultState::Opening;
    int m_nWait = 0;
    int m_nLv = 0;
    /// The shown level's progress, less the experience counted so far. Negative after a level-up.
    int m_nExp = 0;
    int m_nMaxExp = 0;
    std::array<int, kGainCount> m_aGet{};
    int m_nStep = 0; ///< What the running count adds in a frame.
    std::array<int, kLineCount> m_aShow{};
    bool m_bLvUp = false;
    bool m_bCountSfx = false;
    bool m_bBtn = false; ///< The buttons are in and active.

private:
    void initData();
    void initImg();
    void initLayer();
    void buildStars();
    void buildLevelLines();
    void buildLootLines();
    engine::Vec2 inBox(float right, float down) const;
    engine::Label* addAmount(float down);
    engine::Label* addBonus(std::string_view text, float down);

    void dropStar(int star);
    void starSfxPlay();
    void ClearTextEnd();
    void ClearBoxEnd();
    void openLvUpEnd();
    void closeLvUpEnd();
    void onBtnActionEnd() override;

    bool takesTouch() const override;
    void touchBegan(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

    // The count-up.
    void mainRoop();
    void countExp();
    void countExpBonus();
    void countGold();
    void countGoldBonus();
    void countGems();
    void countGemBonus();
    void countRubies();
    bool countUp(Line line, int target);
    int total(Gain gain, Gain bonus) const;
    int stepFor(Gain gain) const;
    void pauseBefore(Gain next);
    void roopPause(ResultState next, engine::Label* bonus = nullptr);
    void playCountSound();
    bool checkLevel();

    void setExp();
    void setItem(int kind);
    void setRuby();
    void setLvUp();
};
