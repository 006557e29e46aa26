#pragma once

#include "core/Core.h"
#include "menus/PopupLayer.h"
#include "ranch/FarmScene.h"
#include "support/GameTest.h"
#include "ui/Screen.h"

/// Plays the menus on the real ranch, with a save that is past every tutorial.
/// A test sets `g_GData` up, then calls `enterRanch` or `open`.
class MenuTest : public GameTest {
protected:
    struct Balances {
        int gold = 0;
        int gems = 0;
        int rubies = 0;

        bool operator==(const Balances&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Balances& b) {
            return out << b.gold << " gold, " << b.gems << " gems, " << b.rubies << " rubies";
        }
    };

    void SetUp() override { newGame(); }

    void newGame() {
        boot();
        *g_GData = GDataClass{};
        g_GData->m_nTutoStep = kTutorialFinished;
        g_GData->m_bTutoGym = g_GData->m_bTutoRuby = g_GData->m_bTutoTrans = true;
        g_GData->m_bReviewDone = true;
        g_GData->m_nLv = FarmScene::kRubyLevel;
        // More than the ranch holds, so that it lays none while a test counts them.
        g_GData->m_nEggCount = kEggs;
        g_GData->m_nLastEventTime = GameClock::now();
    }

    void enterRanch() {
        g_GData->saveAllData();
        m_ranch = enter<FarmScene>();
        step();
    }

    /// Taps a button of the ranch, entering it first if need be, and waits for its menu.
    void open(engine::Sprite* FarmUiClass::*button) {
        if (!find<FarmScene>())
            enterRanch();
        tap(ui().*button);
        settle();
        ASSERT_TRUE(m_ranch->m_bLayerOpen);
    }

    /// Long enough for a menu to open or close.
    void settle() { stepSeconds(0.5); }

    FarmUiClass& ui() const { return *m_ranch->m_pUi; }
    PopupLayer& popup() const { return *m_ranch->m_pPopup; }
    bool isRanchFree() const { return !m_ranch->m_bLayerOpen && m_ranch->m_bTouch && !m_ranch->m_pBlack->isVisible(); }

    /// Lets all coins land, then checks the state in memory, the flushed save and the ranch's counters.
    void expectBalances(const Balances& expected) {
        stepSeconds(3);
        EXPECT_EQ((Balances{g_GData->m_nGold, g_GData->m_nCash, g_GData->m_nRuby}), expected) << "in memory";
        EXPECT_EQ((Balances{*flushed(SaveKey::Gold), *flushed(SaveKey::Cash), *flushed(SaveKey::Ruby)}), expected)
            << "in the save";
        EXPECT_EQ((Balances{ui().m_nGold, ui().m_nCash, ui().m_nRuby}), expected) << "on the counters";
    }

    /// The button is grey, and a tap on it makes no sound and saves nothing.
    void expectRefused(const engine::Node* button) {
        EXPECT_EQ(button->color(), kDisabledButton);
        clearEvents();
        const int flushes = flushCount();
        tap(button);
        stepSeconds(2.5);
        EXPECT_EQ(timesPlayed(sfx::kButton), 0);
        EXPECT_EQ(flushCount(), flushes);
    }

    /// The links that the game has opened.
    std::vector<std::string> openedLinks() {
        std::vector<std::string> links;
        for (const auto& event : host().events()) {
            if (event.subject == PlatformBridge::kOpenUrl.name)
                links.push_back(event.argument);
        }
        return links;
    }

    static constexpr int kEggs = 50;
    FarmScene* m_ranch = nullptr;
};
