/*
 * Pins down the format of the save: its keys, the defaults of a new game, the range each value is
 * brought into and which operation writes which key. Most tests boot from a small handmade store
 * and read the fields of the global data object. The entry "404656" marks a save as existing; with
 * it present, missing keys are not filled with a new game's defaults. Keys are written out, so a
 * change to one that would orphan existing saves fails here.
 */
#include "CoreTest.h"

#include <algorithm>
#include <climits>
#include <limits>

using platform::StoreEntries;

namespace {

using SaveFormat = CoreTest;

TEST_F(SaveFormat, ANewGameWritesEveryKeyWithOneFlush) {
    // The fixture has already booted from an empty store, so this single flush belongs to the
    // creation of the new save.
    EXPECT_EQ(flushCount(), 1);
    EXPECT_EQ(m_store.flushed().size(), 433u);

    // Dropping the zeros leaves the defaults that matter: five eggs, level 1, the options switched
    // on and the first area of each mode open.
    StoreEntries notZero = m_store.flushed();
    std::erase_if(notZero, [](const auto& entry) { return entry.second == platform::StoreValue{0}; });
    const StoreEntries expected{{"404656", 1},    {"561983", 1.13f}, {"434244", 1},   {"292438", 5},
                                {"5632672", 1},   {"5092252", 1},    {"8944820", 1},  {"7294589", 1},
                                {"281302300", 1}, {"281302310", 1},  {"281302320", 1}};
    EXPECT_EQ(notZero, expected);
}

TEST_F(SaveFormat, TheDevicesLanguageCountsOnlyAtTheFirstStart) {
    m_options.deviceLanguage = Language::Korean;
    startFrom({});
    m_options.deviceLanguage = Language::English;
    // The second boot finds the language already saved, so the device's new setting is ignored.
    // The names below come from different tables, which shows that each of them follows the saved
    // language.
    boot();
    EXPECT_EQ(data().m_nLanguage, Language::Korean);
    EXPECT_STREQ(g_TD->areaName(0), "뒷동산");
    EXPECT_STREQ(MonsterDBClass::name(0), "복어킹");
    EXPECT_EQ(QuestDBClass::getQuest(QuestKind::Explore, 0)->m_sName, "탐험하기");
}

TEST_F(SaveFormat, EachNumberLoadsFromItsOwnKeyAndIsBroughtIntoItsRange) {
    struct Case {
        const char* key;
        // A function instead of a pointer to the field, because every `startFrom` replaces the
        // data object and a stored address would go stale.
        int (*field)();
        int low, high;
    };
    // The trailing digits of a key are its indexes, as in "3946382123" for `m_aStar[1][2][3]`. The
    // indexes within a key mostly differ from each other, so swapped ones would read a missing key
    // and fail. The clock values end at 30,758,399, one below the period.
    const Case cases[]{
        {"434244", [] { return data().m_nLv; }, 1, 100},
        {"956495", [] { return data().m_nExp; }, 0, kMoneyCap},
        {"292438", [] { return data().m_nEggCount; }, 0, kMoneyCap},
        {"923229", [] { return data().m_nGold; }, 0, kMoneyCap},
        {"293602", [] { return data().m_nCash; }, 0, kMoneyCap},
        {"619384", [] { return data().m_nRuby; }, 0, kMoneyCap},
        {"925245", [] { return data().m_nDdongCount; }, 0, kMoneyCap},
        {"279443", [] { return data().m_nEggGrade; }, 0, 59},
        {"34733451021", [] { return data().m_aBook[10][2][1]; }, 0, 2},
        {"92641425", [] { return data().m_aBuffTime[5]; }, 0, 30'758'399},
        {"284490", [] { return data().m_nAdsCount; }, 0, 5},
        {"912549310", [] { return data().m_aQuestLv[10]; }, 0, 24},
        {"721891811", [] { return data().m_aQuestCount[11]; }, 0, kMoneyCap},
        {"5632672", [] { return data().m_nLanguage; }, 0, 1},
        {"3843841", [] { return data().m_aLastArea[1]; }, 0, 7},
        {"8323422", [] { return data().m_aLastRound[2]; }, 0, 4},
        {"3946382123", [] { return data().m_aStar[1][2][3]; }, 0, 3},
        {"912582", [] { return data().m_nMode; }, 0, 2},
        {"823278", [] { return data().m_nLastEggTime; }, 0, 30'758'399},
        {"729478", [] { return data().m_nLastEventTime; }, 0, 30'758'399},
        {"54920453", [] { return data().m_aTypeLv[3]; }, 0, 99'999},
        {"810372", [] { return data().m_nModeOpen; }, 0, 2},
        {"482039", [] { return data().m_nTutoStep; }, 0, 64},
    };
    for (const auto& [key, field, low, high] : cases) {
        // The upper bound itself must load unchanged, which catches a limit that is one too low.
        for (const auto& [stored, loaded] : {std::pair{INT_MIN, low}, {high, high}, {INT_MAX, high}}) {
            startFrom({{"404656", 1}, {key, stored}});
            EXPECT_EQ(field(), loaded) << key << " = " << stored;
        }
        // A real beyond an int reads at the int's bound, and not-a-number as a missing key.
        const float nan = std::numeric_limits<float>::quiet_NaN();
        // Converting such a real straight to int is undefined in C++, so the limit must come
        // first. A missing key counts as 0 and is then brought into range, which makes it 1 for
        // the level and 0 for the others.
        for (const auto& [stored, loaded] : {std::pair{-1e30f, low}, {1e30f, high}, {nan, std::clamp(0, low, high)}}) {
            startFrom({{"404656", 1}, {key, stored}});
            EXPECT_EQ(field(), loaded) << key << " = " << stored;
        }
    }
}

TEST_F(SaveFormat, EachFlagLoadsFromItsOwnKey) {
    const std::pair<const char*, bool (*)()> cases[]{
        {"61225434", [] { return data().m_aBuffOn[4]; }},
        {"5092252", [] { return data().m_aOpt[0]; }},
        {"8944820", [] { return data().m_aOpt[1]; }},
        {"7294589", [] { return data().m_aOpt[2]; }},
        {"2339394", [] { return data().m_bIntroViewed; }},
        {"3925823", [] { return data().m_bSpeedX2; }},
        {"281302327", [] { return data().m_aAreaOpen[2][7]; }},
        {"8193245172", [] { return data().m_aStarReward[1][7][2]; }},
        {"817430", [] { return data().m_bTutoGym; }},
        {"829542", [] { return data().m_bFacebookDone; }},
        {"489232", [] { return data().m_bReviewDone; }},
        {"716382", [] { return data().m_bTutoRuby; }},
        {"374509", [] { return data().m_bTutoTrans; }},
    };
    // With one key set, all the flags are read, so a flag that shares or swaps its key with
    // another fails too.
    for (const auto& [setKey, unused] : cases) {
        startFrom({{"404656", 1}, {setKey, 1}});
        // This compares pointers, not text. It works because both come from the same array, whose
        // literals all differ.
        for (const auto& [key, flag] : cases)
            EXPECT_EQ(flag(), key == setKey) << key << " with " << setKey << " set";
    }
}

TEST_F(SaveFormat, ATutorialStepFallsBackToWhereItCanResume) {
    // A step between two resume points goes back to the nearest earlier one, such as 18 to 13,
    // while a step that is itself such a point stays. The 70 is first limited to 64, the last
    // step.
    for (const auto& [stored, loaded] : {std::pair{2, 0}, {3, 3}, {18, 13}, {33, 33}, {62, 49}, {63, 63}, {70, 64}}) {
        startWith({{"482039", stored}});
        EXPECT_EQ(data().m_nTutoStep, loaded) << stored;
    }
}

TEST_F(SaveFormat, MissingKeysReadAsZeroAndLoadingWritesNothing) {
    // A save that exists but lacks its keys must not be repaired with defaults: the eggs are 0,
    // not 5, and even the first area is closed. The single entry at the end proves that loading
    // adds nothing.
    startFrom({{"404656", 1}});
    EXPECT_EQ(data().m_fDataVer, 0.0f);
    EXPECT_EQ(data().m_nEggCount, 0);
    EXPECT_FALSE(data().m_aAreaOpen[MapMode::Hard][0]);
    EXPECT_EQ(m_store.entries().size(), 1u);
}

TEST_F(SaveFormat, ASaveOperationWritesOnlyItsOwnCodes) {
    startFrom({{"404656", 1}});
    const int flushes = flushCount();
    // Each function gets a code that it does not handle, one of them unknown altogether. No entry
    // appears, yet the requested flush still happens, once for each of the six calls.
    data().saveData(SaveKey::Language, kFlush);
    data().saveData(SaveKey::Stars, kFlush);
    data().saveData(SaveKey{12345}, kFlush);
    data().saveSysData(SaveKey::Gold, kFlush);
    data().saveBuff(SaveKey::GymLevel, 0, kFlush);
    data().saveWmap(SaveKey::StarReward, 0, 0, kFlush);
    EXPECT_EQ(m_store.entries().size(), 1u);
    EXPECT_EQ(flushCount(), flushes + 6);

    data().m_nMode = MapMode::Master;
    // Three different values show which one is taken: the key of mode 2 gets 3, and the other
    // modes are not written.
    data().m_aLastArea = {1, 2, 3};
    data().saveData(SaveKey::LastArea, kNoFlush);
    EXPECT_EQ(m_store.entries(), (StoreEntries{{"404656", 1}, {"3843842", 3}}));
}

} // namespace
