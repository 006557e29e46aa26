#pragma once

#include "menus/Menus.h"
#include "ranch/FarmScene.h"
#include "support/GameTest.h"
#include "ui/Ui.h"

using Ids = std::vector<int>;

/// The id of a creature by its shown rank.
constexpr int ofRank(int rank, int type = 0) {
    return creatureId((rank - 1) / kGradeCount, type, (rank - 1) % kGradeCount);
}

/// Starts from the save of a player at level 30 who has seen every tutorial, creature and offer,
/// so that nothing pops up unless a test asks for it.
class RanchTest : public GameTest {
protected:
    static constexpr int kEmpty = -1;
    static constexpr int kHatchFrames = 165;

    void SetUp() override;

    /// Stores `g_GData` and these creatures, and opens the ranch with the first few in a row, clear of each other.
    void open(const Ids& ranch = {}, const Ids& team = {});
    /// Opens the ranch on the save as it is, after a fresh start.
    void reopen();
    void forgetBook() { g_GData->m_aBook = {}; }

    MonsterClass& monsters() const { return *m_ranch->m_pMonster; }
    FarmUiClass& ui() const { return *m_ranch->m_pUi; }
    CreaturePicture* creature(int place) const;
    Ids ranchIds() const;
    Ids teamIds() const;
    /// The creature list as it has been flushed.
    Ids storedIds() const;
    int warnings() const { return timesPlayed(sfx::kWarning); }

    /// Steps until the menu or popup takes touches.
    [[nodiscard]] bool opens(const MenuFrame* menu) {
        return stepUntil([menu] { return menu->isVisible() && menu->m_bTouch; }, 8);
    }
    [[nodiscard]] bool becomesFree() {
        return stepUntil([this] { return !m_ranch->m_bLayerOpen && m_ranch->m_bTouch; }, 1);
    }

    FarmScene* m_ranch = nullptr;
};
