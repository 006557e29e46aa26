/*
 * Makes the saves by running a headless game on a memory store, changing its state and letting it
 * save itself. The play functions set the fields of SavedState and write the ranch and the team
 * straight to the store, which works only while that game runs. A damaged save starts as one of
 * these and then loses or changes entries. The choices come from the dice, so an added or moved
 * roll shifts what the later ones decide.
 */
#include "stress/Saves.h"

#include "core/Core.h"
#include "core/GameApplication.h"
#include "core/TeamSave.h"
#include "headless/HeadlessHost.h"
#include "headless/MemoryStore.h"
#include "ranch/MonsterClass.h"
#include "ranch/RanchSave.h"

#include <limits>

using namespace platform;

namespace {

void writeCreatures(Dice& dice, int count, int lowestRank, int highestRank) {
    // Ranks count from 1, while kind and grade count from 0. Rank 1 becomes index 0, which is kind
    // 0 and grade 0, and each further kGradeCount ranks move on by one kind. The type is free, as
    // it does not affect the rank.
    const auto creature = [&] {
        const int index = dice.between(lowestRank, highestRank) - 1;
        return creatureId(index / kGradeCount, dice.between(0, kTypeCount - 1), index % kGradeCount);
    };
    std::vector<int> ids(count);
    std::ranges::generate(ids, creature);
    saveRanchIds(ids);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        saveTeamSlot(slot, creature());
        // The team is drawn apart from the ranch, and about one slot in five is emptied again.
        if (dice.oneIn(5))
            saveTeamSlot(slot, std::nullopt);
    }
}

// Wins the first `rounds` rounds of a mode in order. There may be no more of them than the mode
// has, or the stars would be written past their array.
void winRounds(SavedState& state, Dice& dice, int mode, int rounds) {
    for (int won = 0; won < rounds; ++won)
        state.m_aStar[mode][won / kRoundCount][won % kRoundCount] = dice.among({1, 2, 3, 3, 3});
    // The frontier is the round after the last one won. Winning exactly kRoundCount rounds puts it
    // at area 1, round 0; with everything won there is no next round, so it stays on the last.
    const int frontier = std::min(rounds, kAreaCount * kRoundCount - 1);
    state.m_aLastArea[mode] = frontier / kRoundCount;
    state.m_aLastRound[mode] = frontier % kRoundCount;
    std::fill_n(state.m_aAreaOpen[mode].begin(), state.m_aLastArea[mode] + 1, true);
    // The last call decides the mode, so several modes have to be won from the lowest up.
    state.m_nMode = state.m_nModeOpen = mode;
}

// Ends the first tutorial only. The flags of the later ones stay as they are for the caller to
// set, unlike in finishTutorials.
void finishTutorial(SavedState& state, Dice& dice) {
    state.m_bIntroViewed = true;
    state.m_nTutoStep = kTutorialFinished;
    state.m_nLanguage = dice.between(0, kLanguageCount - 1);
    state.m_bSpeedX2 = dice.oneIn(2);
    // Long ago, so that a random event is due.
    state.m_nLastEventTime = GameClock::now() - 1000;
    state.m_fDataVer = dice.among({1.1f, 1.12f, SavedState::kDataVersion, SavedState::kDataVersion});
}

void playToMiddle(SavedState& state, Dice& dice) {
    finishTutorial(state, dice);
    // Repeated values in these lists come up more often.
    state.m_nLv = dice.among({4, 6, 9, 9, 19, 19, 25});
    // At most 50 points short of the level's limit, so that play soon reaches a level-up.
    state.m_nExp = LvDBClass::getMaxExp(state.m_nLv) - dice.between(1, 50);
    state.m_bTutoGym = state.m_nLv > 10 && !dice.oneIn(3);
    state.m_nEggCount = dice.between(0, 30);
    state.m_nEggGrade = dice.between(1, 15);
    state.m_nGold = dice.between(0, 300'000);
    state.m_nCash = dice.between(0, 1000);
    state.m_nRuby = dice.between(0, 3000);
    state.m_nDdongCount = dice.between(0, 60);
    state.m_nAdsCount = dice.between(0, kVideoDrinksPerBonus);
    winRounds(state, dice, MapMode::Normal,
              dice.between(0, 3) * kRoundCount + dice.among({1, 3, kLastRound, kLastRound}));
    // A best rank of 12 gives ranks 2 to 12, so the lower end never falls below rank 1.
    const int best = dice.among({12, 24, 36, 36});
    writeCreatures(dice, dice.between(0, 40), best - 10, best);
}

void playToEnd(SavedState& state, Dice& dice) {
    finishTutorial(state, dice);
    state.m_bTutoGym = state.m_bTutoRuby = state.m_bTutoTrans = state.m_bReviewDone = true;
    state.m_nLv = dice.between(kTopRanchLevel - 3, kTopRanchLevel);
    state.m_nExp = LvDBClass::getMaxExp(state.m_nLv) - 1;
    state.m_nEggCount = dice.between(0, 300);
    state.m_nEggGrade = dice.between(kTopEggGrade - 12, kTopEggGrade);
    // One below the cap, the next income already runs into it.
    for (int* balance : {&state.m_nGold, &state.m_nCash, &state.m_nRuby})
        *balance = dice.among({1'000'000, kMoneyCap - 1});
    for (int& level : state.m_aTypeLv)
        level = dice.between(0, 3000);
    for (int& count : state.m_aQuestCount)
        count = dice.between(0, 1'000'000);
    // One roll fills a whole line, so the grades of a type share their flag.
    for (auto& kind : state.m_aBook)
        for (auto& line : kind)
            line.fill(dice.between(BookFlag::Unseen, BookFlag::Rewarded));

    constexpr int kRounds = kAreaCount * kRoundCount;
    const int lastMode = dice.between(MapMode::Normal, MapMode::Master);
    // The modes below the last are won completely, and the last lacks two rounds at most.
    for (int mode = 0; mode <= lastMode; ++mode)
        winRounds(state, dice, mode, mode < lastMode ? kRounds : dice.between(kRounds - 2, kRounds));
    // The range ends one above the capacity, so an overfull ranch gets loaded too.
    const int count = dice.between(MonsterClass::kRanchCapacity - 20, MonsterClass::kRanchCapacity + 1);
    writeCreatures(dice, count, dice.among({40, 68}), kRankCount);
}

StoreEntries written(void (*play)(SavedState&, Dice&), Dice& dice) {
    return makeSave([&](SavedState& state) { play(state, dice); });
}

// Any key can receive any of these, so a float may turn up where the game expects an int. The
// largest floats do not fit into an int, while 2.1e9f just does.
StoreValue oddValue(Dice& dice) {
    using Int = std::numeric_limits<int>;
    using Float = std::numeric_limits<float>;
    switch (dice.between(0, 5)) {
    case 0:
        return dice.among({Int::min(), -1, kMoneyCap, Int::max() - 1, Int::max()});
    case 1:
        return dice.among({Float::quiet_NaN(), Float::infinity(), Float::lowest(), Float::max(), 0.5f, 2.1e9f});
    case 2:
        return static_cast<int>(dice.bits());
    case 3:
        return dice.between(0, kCreatureIdCount + 10);
    case 4:
        return dice.between(0, kRankCount);
    default:
        return dice.between(0, 3);
    }
}

std::string keyOf(SaveKey code) {
    return std::to_string(static_cast<int>(code));
}

StoreEntries damaged(const StoreEntries& sound, Dice& dice) {
    // With 1 every entry but the protected one is hit, with 20 about one in twenty. Of those hit,
    // a tenth go missing and the rest get an odd value.
    const int rarity = dice.among({1, 2, 5, 20});
    // Without this key the rest would never be read.
    const std::string existsKey = keyOf(SaveKey::Exists);
    StoreEntries entries;
    for (const auto& [key, value] : sound) {
        if (key == existsKey || !dice.oneIn(rarity))
            entries[key] = value;
        else if (!dice.oneIn(10))
            entries[key] = oddValue(dice);
    }
    // Hardly any odd value lands in the middle of the tutorial, whose steps assume the most about a save.
    if (dice.oneIn(3))
        entries[keyOf(SaveKey::TutoStep)] = dice.among(kTutorialResumeSteps);
    return entries;
}

} // namespace

// The store is declared first because the host uses it until its own end. The launch has to come
// before `prepare`, which needs g_GData. The result is taken before the host is destroyed, so
// nothing written during the shutdown gets into it.
StoreEntries makeSave(const std::function<void(SavedState&)>& prepare) {
    MemoryStore store;
    HeadlessHost host(store);
    host.runtime().launch(std::make_unique<GameApplication>());
    prepare(*g_GData);
    g_GData->saveAllData();
    return store.entries();
}

void finishTutorials(SavedState& state) {
    state.m_bIntroViewed = true;
    state.m_nTutoStep = kTutorialFinished;
    state.m_bTutoGym = state.m_bTutoRuby = state.m_bTutoTrans = true;
    state.m_bFacebookDone = state.m_bReviewDone = true;
    state.m_fDataVer = SavedState::kDataVersion;
}

// A new game has no entries at all, so it needs no run of the game.
StoreEntries makeSave(Start start, Dice& dice) {
    switch (start) {
    case Start::New:
        break;
    case Start::Middle:
        return written(playToMiddle, dice);
    case Start::Late:
        return written(playToEnd, dice);
    case Start::Damaged:
        return damaged(written(dice.among({playToMiddle, playToEnd}), dice), dice);
    }
    return {};
}
