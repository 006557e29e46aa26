#pragma once

#include "battle/BattleDataClass.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

/// The battle's interface: speed, round, loot, drinks, pause, clock and the auto retry box.
/// It also throws the coins of a kill. The scene does its touch handling.
class BattleUiClass {
public:
    static constexpr engine::Color kClockColor{126, 206, 244};

    /// Indices into `m_aRetryBtn`.
    enum Answer { kNo, kYes, kAnswerCount };

    void init(BattleScene* layer) { m_pLayer = layer; }
    void initData();
    void initImg();
    void release() {}

    void set_x2_Btn();
    void set_StageRoundLabel();
    void set_TimeLabel();
    void set_Item(int type);

    /// Throws the last drop out of the enemy. The loot bar follows when the coins have landed.
    void action_DropItem(const engine::Sprite* enemy);

    /// Switches the box between its count and the question whether to cancel.
    void changeRetrySelectMode();
    /// Slides the box, if there is one, out of the middle, which the story and the end screens need.
    void moveRetryAside();
    /// Cancels auto retry and removes the box.
    void closeRetry();

    BattleScene* m_pLayer = nullptr;
    engine::Sprite* m_pX2Btn = nullptr;
    engine::Label* m_pX2Label = nullptr;
    engine::Label* m_pStageLabel = nullptr;
    engine::Label* m_pRoundLabel = nullptr;
    engine::Sprite* m_pTypeHelp = nullptr;
    engine::Label* m_pTimeLabel = nullptr;
    std::array<engine::Sprite*, kLootKindCount> m_aItemBar{};
    std::array<engine::Sprite*, kLootKindCount> m_aItemIcon{};
    std::array<engine::Label*, kLootKindCount> m_aItemLabel{};
    /// By `BattleBuff`; null for a drink that is not running.
    std::array<engine::Sprite*, kBattleDrinks.size()> m_aBuffIcon{};
    std::array<engine::Label*, kBattleDrinks.size()> m_aBuffLabel{};
    engine::Sprite* m_pPauseBtn = nullptr;

    /// Null without auto retry. The fields down to the buttons are its children and go with it.
    engine::Sprite* m_pRetryBox = nullptr;
    engine::Label* m_pRetryTitle = nullptr;
    engine::Label* m_pRetryCount = nullptr;
    engine::Label* m_pRetryHint = nullptr;
    std::array<engine::Sprite*, 2> m_aRetryIcon{};
    engine::Label* m_pRetryAsk = nullptr;
    std::array<engine::Sprite*, kAnswerCount> m_aRetryBtn{};

    std::array<int, kLootKindCount> m_aGetItem{}; ///< The loot shown so far.
    bool m_bRetrySelect = false;                  ///< The box shows its question.

private:
    void buildSpeedButton();
    void buildRoundInfo();
    void buildLootBars();
    void buildDrinkIcons();
    void buildPauseAndClock();
    void buildRetryBox();
    void buildRetryQuestion();

    void throwCoin(const engine::Sprite& enemy, int type, float scale, int amount);
    void dropItemEnd(const engine::Sprite* coin);

    int m_shownSeconds = -1;
};
