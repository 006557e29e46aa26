#pragma once

#include "core/Codes.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

#include <array>
#include <string>

class FarmScene;

/// The ranch's on-screen interface: its boards, bars, buttons and team slots, the egg timer, and the
/// coins, droppings and event item that come and go. The scene and the tutorial handle its touches.
class FarmUiClass {
public:
    void init(FarmScene* layer) { m_pLayer = layer; }
    void initData();
    void initImg();
    void release() {}

    // The level board and its panel.

    void setLvUi();
    void openLvInfo();
    void closeLvInfo();
    void closeLvInfoEnd();

    // The currency bars, which show `m_nGold`, `m_nCash` and `m_nRuby`.

    void setGold();
    void setCash();
    void setRuby();
    /// Raises the bars above the menus, and puts them back.
    void changeLayerUiZoder();
    void removeLayerUiZoder();

    // The hatch button and the egg timer.

    /// Shows a new egg grade, and carries the running cycle over.
    void setHatchBtnEgg();
    /// Shows the egg count, and starts the timer while there is room for more.
    void setKeepEggCount();
    void setSpawnTime();
    void SpawnTimerEnd();
    /// Drops the running cycle and shows the timer full.
    void endSpawnTime();

    // The "!" marks.

    void setBookEMark();
    void setQuestEMark();
    void setEgglabEMark();

    // The team slots.

    void setMonsterSlot(int slot, int type, int rank);
    /// Shows the slot empty.
    void reMonsterSlot(int slot);

    // Drops. `kind` is `ItemKind::Gold` or `Gems`, and the caller credits the saved balance.

    void dropItem(int kind, int amount, engine::Vec2 point, engine::Size size, int z, bool centred);
    void dropItemEnd(const engine::Sprite* picture);
    void dropDdong(engine::Vec2 point);
    void getDdongCash();

    /// Shows, updates or removes a drink's icon. `now` is a `GameClock` value.
    void setBuffIcon(int drink, int now);

    // The automatic merging button.

    void setAutoCBtn(bool enable, bool sound);
    void OnOffAutoCBtn(bool sound);
    void selectAutoC(bool on);
    bool isAutoCUsable() const;

    /// Launches the flying item of an `ItemKind`.
    void setEvent(int kind);
    void eventEnd();

    // What can be touched.

    engine::Sprite* m_pHatchBtn = nullptr;
    engine::Sprite* m_pLvBoardTouch = nullptr;
    std::array<engine::Sprite*, kSlotCount> m_aSlot{};
    engine::Sprite* m_pEggLabHouse = nullptr;
    engine::Sprite* m_pShopHouse = nullptr;
    engine::Sprite* m_pGymHouse = nullptr;
    engine::Sprite* m_pWmapDoor = nullptr;
    engine::Sprite* m_pOptBtn = nullptr;
    engine::Sprite* m_pRubyBtn = nullptr;
    engine::Sprite* m_pBookBtn = nullptr;
    engine::Sprite* m_pQuestBtn = nullptr;
    engine::Sprite* m_pAutoCBtn = nullptr;
    engine::Sprite* m_pAutoBTBtn = nullptr;
    engine::Sprite* m_pDdong = nullptr; ///< The droppings pile, if there is one.
    engine::Sprite* m_pEvent = nullptr; ///< The flying item, if there is one. Its tag is its kind.

    // The balances as they are shown, which lag behind the saved ones until a coin has landed.

    int m_nGold = 0;
    int m_nCash = 0;
    int m_nRuby = 0;

    bool m_bLvInfo = false;  ///< The level panel is open.
    bool m_bAutoCOn = false; ///< Automatic merging is switched on.

private:
    enum Bar : int { GoldBar, GemBar, RubyBar, BarCount };
    static constexpr int kLvInfoRows = 3;

    void buildHatchButton();
    void buildHatchEgg();
    void buildLevelBoard();
    void buildDrinkIcons();
    void buildCurrencyBars();
    void buildTeamSlots();
    void buildTeamHeading();
    void buildHouses();
    void buildMenuButtons();
    void buildAutoCompose();
    engine::Sprite* addButton(const char* picture, engine::Vec2 at);
    engine::Sprite* addMark(const engine::Sprite* on, float below);
    void buildLvInfoRows();

    void showBalance(Bar bar, int amount);
    void setBarsZ(int barZ, int textZ);
    static std::string eggRankText();
    bool hasRoomForEggs() const;
    void runSpawnTimer(float seconds, float fromPercent);
    void showSlotFilled(int slot, bool filled);
    void joinDrinkRow(engine::Sprite& icon);
    void leaveDrinkRow(engine::Sprite& icon);

    FarmScene* m_pLayer = nullptr;
    engine::Sprite* m_pHatchEgg = nullptr;
    engine::Label* m_pEggRank = nullptr;
    engine::RadialBar* m_pSpawnTimer = nullptr;
    engine::Label* m_pEggCount = nullptr;
    bool m_bSpawnTime = false; ///< A cycle of the egg timer is running.

    engine::Sprite* m_pLvBoard = nullptr;
    engine::Label* m_pLvTitle = nullptr;
    engine::Label* m_pLvLabel = nullptr;
    engine::Label* m_pExpLabel = nullptr;
    engine::Sprite* m_pLvInfoBox = nullptr;
    // The panel's rows exist only while it is open.
    std::array<engine::Sprite*, kLvInfoRows> m_aLvInfoIcon{};
    std::array<engine::Label*, kLvInfoRows> m_aLvInfoName{};
    std::array<engine::Label*, kLvInfoRows> m_aLvInfoValue{};

    std::array<engine::Sprite*, BarCount> m_aTopBar{};
    std::array<engine::Sprite*, BarCount> m_aTopIcon{};
    std::array<engine::Label*, BarCount> m_aTopValue{};

    engine::Label* m_pTeamLabel = nullptr;
    std::array<engine::Label*, kSlotCount> m_aSlotDrop{};
    std::array<engine::Sprite*, kSlotCount> m_aSlotType{};
    std::array<engine::Label*, kSlotCount> m_aSlotRank{};

    engine::Sprite* m_pEggLabEMark = nullptr;
    engine::Sprite* m_pBookEMark = nullptr;
    engine::Sprite* m_pQuestEMark = nullptr;

    std::array<engine::Sprite*, kDrinkCount> m_aBuffIcon{}; ///< An icon's tag is its place in the row.
    std::array<engine::Label*, kDrinkCount> m_aBuffTime{};

    engine::Label* m_pAutoCName = nullptr;
    engine::Label* m_pAutoCOnOff = nullptr;
    engine::Label* m_pAutoCMsg = nullptr;
    engine::Label* m_pAutoCStop = nullptr;
};
