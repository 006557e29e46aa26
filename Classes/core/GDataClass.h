#pragma once

#include "core/Codes.h"
#include "core/SaveKey.h"

#include <array>
#include <initializer_list>
#include <memory>

/// What is saved, with a new game's values.
struct SavedState {
    static constexpr float kDataVersion = 1.13f;

    int m_nLanguage = Language::English;
    std::array<bool, kOptionCount> m_aOpt{true, true, true};
    bool m_bIntroViewed = false;
    bool m_bSpeedX2 = false;
    float m_fDataVer = kDataVersion;
    int m_nLv = 1;
    int m_nExp = 0;
    int m_nEggCount = 5;
    int m_nGold = 0;
    int m_nCash = 0; ///< Gems.
    int m_nRuby = 0;
    int m_nDdongCount = 0; ///< Droppings.
    int m_nEggGrade = 0;
    Grid<int, kBookKindCount, kTypeCount, kGradeCount> m_aBook{}; ///< A `BookFlag` each.
    std::array<int, kDrinkCount> m_aBuffTime{};                   ///< `GameClock` values.
    std::array<bool, kDrinkCount> m_aBuffOn{};
    int m_nAdsCount = 0; ///< Video drinks since the last bonus drink.
    std::array<int, kQuestCount> m_aQuestLv{};
    std::array<int, kQuestCount> m_aQuestCount{};
    Grid<bool, kModeCount, kAreaCount, kStarRewardCount> m_aStarReward{};
    std::array<int, kModeCount> m_aLastArea{};  ///< The highest area that the map has revealed.
    std::array<int, kModeCount> m_aLastRound{}; ///< The highest open round of the frontier area.
    Grid<bool, kModeCount, kAreaCount> m_aAreaOpen{{{true}, {true}, {true}}};
    Grid<int, kModeCount, kAreaCount, kRoundCount> m_aStar{};
    int m_nLastEggTime = 0; ///< A `GameClock` value; 0 means never.
    int m_nMode = MapMode::Normal;
    std::array<int, kTypeCount> m_aTypeLv{}; ///< Gym levels.
    int m_nModeOpen = MapMode::Normal;
    int m_nLastEventTime = 0; ///< A `GameClock` value; 0 means never.
    int m_nTutoStep = 0;
    bool m_bTutoGym = false;
    bool m_bFacebookDone = false;
    bool m_bReviewDone = false;
    bool m_bTutoRuby = false;
    bool m_bTutoTrans = false;
};

/// What the scenes pass to one another. None of it is saved.
struct RunTimeState {
    float m_fWinW = 0;
    float m_fWinH = 0;
    SceneType m_nSceneType = SceneType::Title;
    int m_nArea = 0;
    int m_nRound = 0;
    bool m_bFromBattle = false;
    bool m_bAutoRetryReq = false;
    bool m_bAutoRetry = false;
    int m_nAutoRetryCount = 0;
    bool m_bTutoOn = false;
    int m_nAdsType = AdsType::Drink;
    /// Eggs spent on hatches whose creatures are not saved yet. The save still counts them as eggs.
    int m_nHatchingEggs = 0;
};

/// The game's one state and its accounting rules. Change a saved field through an operation, or set
/// it and save it under its key.
class GDataClass : public SavedState, public RunTimeState {
public:
    // Loading and saving.

    /// Clears the run-time fields, then loads the save or writes a new one.
    void init();
    void release() {}
    void initNewData();
    /// Every loaded value is brought into its range.
    void loadData();
    void saveAllData();
    /// Saves a single game field; for `LastArea` and `LastRound`, the current mode's entry.
    void saveData(SaveKey code, bool flush);
    /// Saves the language, an option, `IntroViewed` or `SpeedX2`.
    void saveSysData(SaveKey code, bool flush);
    /// Saves a drink's `DrinkTime` or `DrinkOn`.
    void saveBuff(SaveKey code, int drink, bool flush);
    /// Saves `AreaOpen` or `Stars` of the current mode.
    void saveWmap(SaveKey code, int area, int round, bool flush);
    /// Saves whether the mode's first area is open, with a flush.
    void saveWmapOneStage(int mode);
    /// Saves the mode's highest revealed area, with a flush.
    void saveLastArea(int mode);
    void saveTypeLv(int type);
    /// These two set their time to now. Only the event time is flushed.
    void saveLastEggTime();
    void saveLastEventTime();

    // Eggs.

    /// Spends an egg if there is one. Until `finishHatch`, the save keeps it as an egg.
    bool hatchEgg();
    /// A hatching egg has become a creature, whose save the caller has written: the save lets the egg go.
    void finishHatch();
    /// The hatches that could not finish give their eggs back.
    void returnHatchingEggs(bool flush);
    void plusEgg();
    /// Adds a gift or a purchase, which may exceed the capacity, and saves the count.
    void addEggs(int count, bool flush);
    /// Seconds per egg at the current level, with the egg drink taken into account.
    float eggInterval() const;
    /// Adds the eggs laid since the last egg time, up to the capacity, and restarts that time.
    /// True when they have just filled the capacity. The caller saves the count.
    bool catchUpEggs();
    /// Pays gold, or gems for a negative price, and raises the egg grade. False when the balance is short.
    bool upgradeEgg(int price);

    // Experience.

    /// Both return the experience gained, which is 0 at the top level.
    int hatchExpUp(int exp);
    int composeExpUp(int exp);
    /// Gains at most one level.
    bool farmCheckLvUp();

    // Money. A negative amount spends; callers check the balance first.

    void getGold(int amount, bool flush);
    void getCash(int amount, bool flush);
    void getRuby(int amount, bool flush);

    /// Stores all gains of a won battle with one flush. True when a ranch level was gained.
    bool endBattleData(int exp, int gold, int cash, int lost, float seconds);
    /// Marks a star reward of the current mode as taken.
    void getStarReward(int area, int index, bool flush);

    void plusDdongCount();
    void resetDdongCount();

    // The book.

    /// Records a creature; true when it is newly found.
    bool bookCheck(int id);
    /// Marks a line's reward as taken. The caller pays it.
    void bookGetCash(int line);
    /// The line is complete and its reward still waits.
    bool isBookRewardReady(int line) const;
    bool isBookEMark() const;

    // Quests.

    /// `mode` is a `QuestProgress`.
    void setQuestData(int type, int mode, int value, bool flush);
    /// Pays the current level's reward if its goal is reached.
    void getQuestReward(int type);
    /// The quest is not finished and its current goal is reached.
    bool isQuestRewardReady(int type) const;
    bool isQuestEMark() const;

    // Drinks.

    void buyShopBuff(int drink);
    /// The drink is on and within its time, whether or not the ranch has noticed its end.
    bool isDrinkRunning(int drink) const;

    // Settings.

    /// Flips an option in memory; `saveOpt` saves all three, without a flush.
    void changeOpt(int option);
    void saveOpt();
    /// Saves `m_nLanguage` as the caller has set it.
    void changeLanguage();
    void viewIntro();

private:
    /// Writes the field that is stored under the code and indices, if there is one.
    void save(SaveKey code, std::initializer_list<int> indices, bool flush);

    int gainExp(int exp);
    void advanceFrontier();
};

extern std::unique_ptr<GDataClass> g_GData;
