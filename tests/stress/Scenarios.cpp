/*
 * Plays the game in fixed patterns, each from a save that suits it. A scenario joins a name, a
 * function that makes the save and a loop that plays through the Driver. The Driver passes on each
 * touch, key and frame singly and runs the callback after each, so the caller can look at the game
 * between any two of them. The loops never return, so they end only by an exception or with the
 * process. They look up the scene again in each round, because play can replace it.
 */
#include "stress/Scenarios.h"

#include "battle/BattleFailedLayer.h"
#include "battle/BattleResultLayer.h"
#include "battle/BattleScene.h"
#include "core/Core.h"
#include "core/TeamSave.h"
#include "menus/Menus.h"
#include "ranch/FarmScene.h"
#include "ranch/RanchSave.h"
#include "stress/Saves.h"
#include "stress/Stage.h"

using namespace engine;
using namespace platform;

// Calls into the game

void Driver::called() {
    // The callback is optional, and calling an empty std::function would throw.
    if (m_afterEachCall)
        m_afterEachCall();
}

void Driver::touch(TouchPhase phase, Vec2 at) {
    m_host.touch(phase, at);
    called();
}

// The callback runs after every single frame, not once for the batch. A count of zero does
// nothing.
void Driver::step(int frames) {
    for (; frames > 0; --frames) {
        m_host.step();
        called();
    }
}

// The finger stays down for one to four frames, and a last frame lets the game run on after the
// release.
void Driver::tap(Vec2 at) {
    touch(TouchPhase::Began, at);
    step(m_dice.between(1, 4));
    touch(TouchPhase::Ended, at);
    step();
}

// A null node is passed over, so callers need not check for a button that is not there. The
// position is the one at the start of the tap.
void Driver::tap(const Node* node) {
    if (node)
        tap(node->screenBox().centre());
}

// The moves are evenly spaced and the last one reaches the target: from x = 100 to 500 in four
// moves gives 200, 300, 400 and 500. The finger is therefore lifted where it already is.
void Driver::drag(Vec2 from, Vec2 to) {
    touch(TouchPhase::Began, from);
    const int moves = m_dice.between(3, 10);
    for (int move = 1; move <= moves; ++move) {
        step();
        touch(TouchPhase::Moved, from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves)));
    }
    touch(TouchPhase::Ended, to);
    step();
}

void Driver::back() {
    m_host.runtime().releaseKey(Key::Back);
    called();
    step();
}

namespace {

// The last grade of the last kind, from which battleSave picks its team.
constexpr int kStrongest = creatureId(kKindCount - 1, CreatureType::Attack, kGradeCount - 1);

// Saves

int rankId(Dice& dice, int rank) {
    // Ranks count from 1 and run through the grades of a kind before the next kind begins, so rank
    // 1 is kind 0, grade 0.
    return creatureId((rank - 1) / kGradeCount, dice.between(0, kTypeCount - 1), (rank - 1) % kGradeCount);
}

/// Creatures of ranks in [lowest, highest], and a team of up to `team` of them.
void writeHerd(Dice& dice, int count, int lowest, int highest, int team) {
    std::vector<int> ids(count);
    for (int& id : ids)
        id = rankId(dice, dice.between(lowest, highest));
    saveRanchIds(ids);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Slots from `team` on stay empty, and so does about one in four of those before it.
        const bool filled = slot < team && !dice.oneIn(4);
        saveTeamSlot(slot, filled ? std::optional(rankId(dice, dice.between(lowest, highest))) : std::nullopt);
    }
}

/// A ranch at this level that is a few hatches away from the next, with eggs and room for more.
void ranchAt(SavedState& state, Dice& dice, int level) {
    finishTutorials(state);
    state.m_nLv = level;
    // Low levels may need fewer points than the roll takes away: 50 - 80 would be -30, and becomes
    // 0.
    state.m_nExp = std::max(LvDBClass::getMaxExp(level) - dice.between(1, 120), 0);
    const int capacity = LvDBClass::getLv(level)->m_nMaxEgg;
    // Up to five eggs below the capacity, but at least one, so that there is something to hatch. A
    // capacity of 10 and a roll of 3 give 7.
    state.m_nEggCount = std::max(capacity - dice.between(1, 5), 1);
    // Level 1 allows the grades 0 and 1, and from level 24 on the range stays at 0 to 24.
    state.m_nEggGrade = dice.between(0, std::min(level, 24));
    state.m_nGold = dice.between(0, 100'000);
    // Both clocks start now, so no waiting time has built up. A save that wants its event soon has
    // to set the time back after this call, as drinksAndEventSave does.
    state.m_nLastEggTime = GameClock::now();
    state.m_nLastEventTime = GameClock::now();
    // Some creatures are new, so that the new-creature popup comes up now and then.
    for (auto& kind : state.m_aBook)
        for (auto& line : kind)
            line.fill(dice.oneIn(3) ? BookFlag::Unseen : BookFlag::Rewarded);
}

StoreEntries hatchingSave(Dice& dice, int level) {
    return makeSave([&dice, level](SavedState& state) {
        ranchAt(state, dice, level);
        // Often with rank drinks, whose interim creatures wait for their rank-up, and which run out.
        for (const int drink : {Drink::VideoRank, Drink::BonusRank}) {
            state.m_aBuffOn[drink] = dice.oneIn(2);
            // A roll of 20 leaves 20 seconds of the drink, so it runs out within the first minute
            // of play.
            state.m_aBuffTime[drink] = GameClock::now() - kDrinkSeconds + dice.between(1, 60);
        }
        writeHerd(dice, dice.between(0, 40), 1, 12, kSlotCount);
    });
}

StoreEntries drinksAndEventSave(Dice& dice) {
    return makeSave([&dice](SavedState& state) {
        ranchAt(state, dice, dice.among({1, 8, 25}));
        for (const int drink : {Drink::VideoRank, Drink::BonusRank, Drink::EggTime, Drink::Experience}) {
            // Each drink is on in about three saves out of four, with 25 seconds left at most, so
            // several can run out close together.
            state.m_aBuffOn[drink] = !dice.oneIn(4);
            state.m_aBuffTime[drink] = GameClock::now() - kDrinkSeconds + dice.between(1, 25);
        }
        // The event comes after half a minute on the ranch.
        state.m_nLastEventTime = GameClock::now() - 400;
        writeHerd(dice, dice.between(0, 30), 1, 9, kSlotCount);
    });
}

StoreEntries mergingSave(Dice& dice) {
    return makeSave([&dice](SavedState& state) {
        ranchAt(state, dice, dice.among({12, 30, 45}));
        // At least 30 creatures share at most 12 ranks, so there are always some of equal rank to
        // merge.
        writeHerd(dice, dice.between(30, 90), 1, dice.among({3, 6, 12}), kSlotCount);
    });
}

StoreEntries teamSave(Dice& dice) {
    return makeSave([&dice](SavedState& state) {
        ranchAt(state, dice, 30);
        // The team may start with any number of slots filled, even none, so that creatures can be
        // moved in as well as out.
        writeHerd(dice, dice.between(10, 40), 1, 30, dice.between(0, kSlotCount));
    });
}

StoreEntries purchasesSave(Dice& dice) {
    return makeSave([&dice](SavedState& state) {
        // The ruby menu is among those that buyForEver opens, so the level starts at kRubyLevel.
        ranchAt(state, dice, dice.between(FarmScene::kRubyLevel, 40));
        // The balances range from one that purchases can use up to one that is already at the cap.
        for (int* balance : {&state.m_nGold, &state.m_nCash, &state.m_nRuby})
            *balance = dice.among({20'000, 20'000'000, kMoneyCap});
        for (int& level : state.m_aTypeLv)
            level = dice.between(0, 50);
        // Found, with the reward still waiting.
        for (auto& kind : state.m_aBook)
            for (auto& line : kind)
                line.fill(dice.oneIn(2) ? BookFlag::Found : BookFlag::Rewarded);
        for (int& count : state.m_aQuestCount)
            count = dice.between(0, 100'000);
        writeHerd(dice, dice.between(0, 20), 1, 12, kSlotCount);
    });
}

StoreEntries battleSave(Dice& dice) {
    return makeSave([&dice](SavedState& state) {
        ranchAt(state, dice, dice.among({5, 20, 69}));
        state.m_bSpeedX2 = true;
        // startBattle picks its area freely, so all of them are open.
        state.m_aAreaOpen[MapMode::Normal].fill(true);
        state.m_aLastArea[MapMode::Normal] = kLastArea;
        // The ranch stays empty, since this scenario plays in the battle scene.
        saveRanchIds({});
        for (int slot = 0; slot < kSlotCount; ++slot)
            saveTeamSlot(slot, kStrongest - dice.between(0, 2) * kGradeCount);
    });
}

// Play

FarmScene* ranch() {
    return sceneLayer<FarmScene>();
}

// Valid only while ranch() finds a scene, so callers open or free the ranch first.
FarmUiClass& ui() {
    return *ranch()->m_pUi;
}

// The frame after runScene comes before ranch() is dereferenced, so that the new scene is in place
// by then.
FarmScene& openRanch(Driver& driver) {
    director().runScene(FarmScene::createScene());
    driver.step();
    return *ranch();
}

/// A popup or a menu that has opened by itself goes again, and a tap that went through the gate comes back.
void freeRanch(Driver& driver) {
    // Presses back once at most. A layer that is still open gets the next press when the loop
    // comes round again.
    if (!ranch())
        openRanch(driver);
    else if (ranch()->m_bLayerOpen)
        driver.back();
}

void hatch(Driver& driver) {
    freeRanch(driver);
    driver.tap(ui().m_pHatchBtn);
}

// The pointers belong to the ranch, and a frame may merge or remove creatures, so the list has to
// be fetched again after each step.
std::vector<const _MonsterData*> meadow() {
    return onMeadow(*ranch()->m_pMonster);
}

Vec2 centreOf(const _MonsterData* creature) {
    return creature->m_pSprite->screenBox().centre();
}

Vec2 somewhereOnTheMeadow(Dice& dice) {
    return {static_cast<float>(dice.between(200, 1700)), static_cast<float>(dice.between(250, 700))};
}

[[noreturn]] void hatchForEver(Driver& driver) {
    openRanch(driver);
    for (;;) {
        hatch(driver);
        driver.step(driver.dice().between(6, 40));
    }
}

[[noreturn]] void hatchAndCatchTheEvent(Driver& driver) {
    openRanch(driver);
    for (;;) {
        // The event can lead away from the ranch, and ui() below needs one.
        if (!ranch())
            openRanch(driver);
        // The item is tapped only while no layer is open, and the popup's button only once the
        // popup takes touches. In all other cases hatch closes an open layer before it taps.
        if (const Sprite* item = ui().m_pEvent; item && !ranch()->m_bLayerOpen)
            driver.tap(item);
        else if (const PopupLayer& popup = *ranch()->m_pPopup; popup.m_nPopupType == PopupType::Event && popup.m_bTouch)
            driver.tap(popup.m_pEventBtn);
        else
            hatch(driver);
        driver.step(driver.dice().between(6, 40));
    }
}

// Drags the first creature that has another of its rank onto that one, and does nothing if there
// is no such pair. It returns right after the drag, whose frames may have removed the creatures in
// the list. Both positions are worked out before the first touch.
void dragToTwin(Driver& driver) {
    const auto creatures = meadow();
    for (const _MonsterData* held : creatures) {
        for (const _MonsterData* other : creatures) {
            if (other != held && other->rank() == held->rank())
                return driver.drag(centreOf(held), centreOf(other));
        }
    }
}

[[noreturn]] void mergeForEver(Driver& driver) {
    openRanch(driver);
    for (;;) {
        Dice& dice = driver.dice();
        freeRanch(driver);
        // The button is left alone while automatic merging is on, so a tap never turns it off.
        // While it is off, half of the rounds tap it, a sixth drag and a third hatch.
        if (!ui().m_bAutoCOn && dice.oneIn(2))
            driver.tap(ui().m_pAutoCBtn);
        else if (dice.oneIn(3))
            dragToTwin(driver);
        else
            hatch(driver);
        driver.step(dice.between(6, 60));
    }
}

void moveToOrFromTheTeam(Driver& driver) {
    Dice& dice = driver.dice();
    const int slot = dice.between(0, kSlotCount - 1);
    const Vec2 frame = ui().m_aSlot[slot]->screenBox().centre();
    // Takes a creature from the meadow to the slot in half of the cases, if there is one to take.
    if (const auto creatures = meadow(); !creatures.empty() && dice.oneIn(2))
        return driver.drag(centreOf(dice.among(creatures)), frame);
    // An empty slot has nothing to drag out. A filled one goes to the meadow or to a random slot,
    // which may be the same one.
    if (ranch()->m_pMonster->m_aBT[slot]) {
        const int other = dice.between(0, kSlotCount - 1);
        driver.drag(frame, dice.oneIn(2) ? somewhereOnTheMeadow(dice) : ui().m_aSlot[other]->screenBox().centre());
    }
}

[[noreturn]] void fillTheTeamForEver(Driver& driver) {
    openRanch(driver);
    for (;;) {
        Dice& dice = driver.dice();
        freeRanch(driver);
        // A quarter of the rounds tap the button, a quarter hatch and half drag a creature.
        if (dice.oneIn(4))
            driver.tap(ui().m_pAutoBTBtn);
        else if (dice.oneIn(3))
            hatch(driver);
        else
            moveToOrFromTheTeam(driver);
        driver.step(dice.between(2, 40));
    }
}

/// Opens a menu, lets it come in, taps its buttons and leaves it.
void shop(Driver& driver, Sprite* FarmUiClass::*house, const std::function<std::vector<const Node*>()>& buttons) {
    freeRanch(driver);
    driver.tap(ui().*house);
    // The menu needs this time to come in before its buttons can be hit where they are shown.
    driver.stepSeconds(0.6f);
    // The buttons are asked for again before each tap, because a claimed reward is no longer
    // ready. An empty list only lets some frames pass.
    for (int taps = driver.dice().between(1, 3); taps > 0; --taps) {
        if (const auto shown = buttons(); !shown.empty())
            driver.tap(driver.dice().among(shown));
        driver.step(driver.dice().between(5, 40));
    }
    // Layers can lie on top of each other, so back is pressed until none is open. The loop also
    // stops when the ranch is gone or a scene change has begun.
    while (ranch() && ranch()->m_bLayerOpen && !director().isFading())
        driver.back();
}

std::vector<const Node*> bookRewards() {
    BookLayer& book = *ranch()->m_pBook;
    // When the book's own reward button is shown, it is the only target; otherwise these are the
    // lines with a reward ready.
    if (book.m_pRewardBtn->isShown())
        return {book.m_pRewardBtn};
    std::vector<const Node*> lines;
    for (int line = 0; line < kBookLineCount; ++line) {
        if (g_GData->isBookRewardReady(line))
            lines.push_back(book.list().m_pBoxBatch->at(line));
    }
    return lines;
}

std::vector<const Node*> questRewards() {
    std::vector<const Node*> ready;
    for (int quest = 0; quest < kQuestCount; ++quest) {
        // The quest's number is also the index of its button in the batch.
        if (g_GData->isQuestRewardReady(quest))
            ready.push_back(ranch()->m_pQuest->list().m_pBtnBatch->at(quest));
    }
    return ready;
}

template <std::size_t N>
std::vector<const Node*> allOf(const std::array<Sprite*, N>& buttons) {
    // Takes all buttons without asking whether they can be afforded, so refused purchases are
    // tried too.
    return {buttons.begin(), buttons.end()};
}

/// Each menu with what there is to buy or to claim in it.
struct Menu {
    // A pointer to the member, not to a sprite, since the ranch and its sprites are made anew
    // while this table stays.
    Sprite* FarmUiClass::*house;
    std::vector<const Node*> (*buttons)();
};

// The functions look up the ranch when they are called, so they must not run before shop has freed
// it.
constexpr Menu kMenus[]{
    {&FarmUiClass::m_pEggLabHouse, [] { return std::vector<const Node*>{ranch()->m_pEggLab->m_pUpBtn}; }},
    {&FarmUiClass::m_pGymHouse, [] { return allOf(ranch()->m_pGym->m_aLvUpBtn); }},
    {&FarmUiClass::m_pRubyBtn,
     [] {
         return std::vector<const Node*>{ranch()->m_pRuby->m_pChangeBtn, ranch()->m_pRuby->m_pChangeBtn10};
     }},
    {&FarmUiClass::m_pShopHouse, [] { return allOf(ranch()->m_pShop->m_aBuyBtn); }},
    {&FarmUiClass::m_pBookBtn, bookRewards},
    {&FarmUiClass::m_pQuestBtn, questRewards},
};

[[noreturn]] void buyForEver(Driver& driver) {
    openRanch(driver);
    for (;;) {
        // Hatches between purchases let the ranch's own flushes fall among them.
        if (driver.dice().oneIn(std::size(kMenus) + 1)) {
            hatch(driver);
        } else {
            // With six menus, hatching and each menu get one round in seven.
            const Menu& menu = driver.dice().among(kMenus);
            shop(driver, menu.house, menu.buttons);
        }
        driver.step(driver.dice().between(1, 30));
    }
}

void startBattle(Driver& driver) {
    // The mode, area and round are set before the scene that plays them is created.
    g_GData->m_nMode = MapMode::Normal;
    g_GData->m_nArea = driver.dice().between(0, 2);
    g_GData->m_nRound = driver.dice().between(0, kLastRound);
    director().runScene(BattleScene::createScene());
    driver.step();
}

[[noreturn]] void fightForEver(Driver& driver) {
    for (;;) {
        BattleScene* battle = sceneLayer<BattleScene>();
        // After a start the loop begins again, so that the new scene is looked up before it is
        // used.
        if (!battle) {
            startBattle(driver);
            continue;
        }
        // A result counts as the end only once its buttons take taps, and the same goes for a
        // defeat. Until then `end` is null.
        BattleEndLayer* end = battle->m_pResultLayer->m_bBtn     ? static_cast<BattleEndLayer*>(battle->m_pResultLayer)
                              : battle->m_pFailedLayer->m_bTouch ? battle->m_pFailedLayer
                                                                 : nullptr;
        // Retry keeps the play in battles, so the loop reaches one ending after another.
        if (end)
            driver.tap(end->m_aBtn[EndButton::Retry]);
        else if (battle->m_bResult || battle->m_bStory)
            driver.tap({10, 500});
        driver.step(driver.dice().between(1, 20));
    }
}

} // namespace

// The list is built on the first call and kept, so the reference stays valid. Each loop relies on
// its own save, such as the filled team and open areas for the battles.
const std::vector<Scenario>& killScenarios() {
    static const std::vector<Scenario> scenarios{
        {"hatching at level 1", [](Dice& dice) { return hatchingSave(dice, 1); }, hatchForEver},
        {"hatching at level 30", [](Dice& dice) { return hatchingSave(dice, 30); }, hatchForEver},
        {"hatching at level 60", [](Dice& dice) { return hatchingSave(dice, 60); }, hatchForEver},
        {"drinks and an event coming due", drinksAndEventSave, hatchAndCatchTheEvent},
        {"automatic and hand merging", mergingSave, mergeForEver},
        {"team filling and drags to the team", teamSave, fillTheTeamForEver},
        {"purchases in every menu", purchasesSave, buyForEver},
        {"the end of a battle", battleSave, fightForEver},
    };
    return scenarios;
}
