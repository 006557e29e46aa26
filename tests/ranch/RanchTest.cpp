/*
 * Sets up the ranch for the tests and reads its creatures back. Ids are written to the save before
 * the scene is entered, because the scene builds its list from there. The readers then compare
 * three views: the linked list on the ranch, the team slots and what was flushed.
 */
#include "ranch/RanchTest.h"

#include "core/TeamSave.h"
#include "ranch/RanchSave.h"

void RanchTest::SetUp() {
    boot();
    GDataClass& data = *g_GData;
    data.m_nLv = 30;
    data.m_nEggCount = 20;
    data.m_nTutoStep = kTutorialFinished;
    data.m_bTutoGym = data.m_bTutoRuby = data.m_bTutoTrans = data.m_bFacebookDone = data.m_bReviewDone = true;
    for (auto& kind : data.m_aBook) {
        for (auto& line : kind)
            line.fill(BookFlag::Rewarded);
    }
}

void RanchTest::open(const Ids& ranch, const Ids& team) {
    saveRanchIds(ranch);
    // Slots beyond the given list are not written.
    for (int slot = 0; slot < std::ssize(team); ++slot)
        saveTeamSlot(slot, team[slot] == kEmpty ? std::nullopt : std::optional(team[slot]));
    g_GData->saveAllData();
    m_ranch = enter<FarmScene>();
    // Up to six fit in a row, the last at 200 + 5 * 270 = 1550. Larger herds stay where the ranch
    // puts them.
    if (ranch.size() <= 6) {
        for (int place = 0; place < monsters().getMonsterCount(); ++place)
            creature(place)->setPosition({200 + 270 * place, 400});
    }
}

void RanchTest::reopen() {
    boot();
    m_ranch = enter<FarmScene>();
}

CreaturePicture* RanchTest::creature(int place) const {
    const _MonsterData* node = monsters().m_pHead;
    for (; node && place > 0; --place)
        node = node->m_pNext;
    if (!node)
        throw std::out_of_range("no such creature on the ranch");
    return node->m_pSprite;
}

Ids RanchTest::ranchIds() const {
    Ids ids;
    for (const _MonsterData* node = monsters().m_pHead; node; node = node->m_pNext)
        ids.push_back(node->m_pDB->m_nID);
    // Also checks that the ranch's own count agrees with the list.
    EXPECT_EQ(std::ssize(ids), monsters().getMonsterCount());
    return ids;
}

Ids RanchTest::teamIds() const {
    Ids ids;
    for (const _MonsterData* node : monsters().m_aBT)
        ids.push_back(node ? node->m_pDB->m_nID : kEmpty);
    return ids;
}

Ids RanchTest::storedIds() const {
    Ids ids;
    // A missing count reads as an empty list, but a missing entry within the count throws.
    for (int place = 0; place < flushed("23452").value_or(0); ++place)
        ids.push_back(flushed(std::to_string(62432 + place)).value());
    return ids;
}
