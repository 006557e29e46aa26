/*
 * Holds the tutorial as a table built at compile time, and finds rows in it for TutoLayer. A row
 * names its kind, the function that finds its widgets, the action, the save and what comes next;
 * text(), touch() and drag() make it, and the chained calls refine it. Target functions are asked
 * again whenever the overlay needs them, so they follow menus that open and close. Actions call
 * the scenes' own methods. A second, small table holds detours that close unexpected popups on the
 * ranch before the waiting step starts again.
 */
#include "tutorial/TutoScript.h"

#include "battle/BattleMonsterClass.h"
#include "battle/BattleScene.h"
#include "menus/BookLayer.h"
#include "menus/EggLabLayer.h"
#include "menus/GymLayer.h"
#include "menus/NewPopupLayer.h"
#include "menus/QuestLayer.h"
#include "menus/RubyLayer.h"
#include "menus/ShopLayer.h"
#include "ranch/FarmScene.h"
#include "title/WmapScene.h"
#include "tutorial/TutoLayer.h"
#include "ui/Ui.h"

#include <algorithm>

using namespace engine;
using namespace tuto;
using namespace TutoSource;

namespace {

using Overlay = const TutoLayer&;
using Choice = const TutoChoice&;

// Targets and conditions.

template <auto Widget>
TutoTargets hud(Overlay overlay) {
    // The member pointer is a template argument, so each widget gets a plain function whose
    // address fits in the constexpr table. The widget is read at the call, not when the table is
    // built.
    return widget(*overlay.ranch().m_pUi.*Widget);
}

template <auto Menu, auto Widget>
TutoTargets menu(Overlay overlay) {
    // Goes through two member pointers: from the ranch to its menu, then from the menu to the
    // widget.
    return widget(overlay.ranch().*Menu->*Widget);
}

template <auto Targets>
bool shows(Overlay overlay) {
    // Turns a target function into a condition, so that a text can depend on the same widgets as
    // the touch step after it.
    return !Targets(overlay).empty();
}

bool hasEgg(Overlay) {
    return g_GData->m_nEggCount > 0;
}

bool newCreatureStands(Overlay overlay) {
    return overlay.ranch().m_pNewPopup->m_bTouch;
}

// What the widgets do.

template <auto Operation>
void ranchDoes(Overlay overlay, Choice) {
    (overlay.ranch().*Operation)();
}

template <auto Open>
void enterHouse(Overlay overlay, Choice) {
    (overlay.ranch().*Open)();
    g_Sound->playEff(sfx::kHouse);
}

// clang-format off
void hatchEgg(Overlay o, Choice)          { o.ranch().m_pMonster->addEgg(); }
void closeNewCreature(Overlay o, Choice)  { o.ranch().closeNewPopup(false, FarmScene::kNoCreature); }
void takeFreeDrink(Overlay o, Choice)     { o.ranch().buyShopBuff(Drink::VideoRank); }
void openLevelInfo(Overlay o, Choice)     { o.ranch().m_pUi->openLvInfo(); }
void closeLevelInfo(Overlay o, Choice)    { o.ranch().m_pUi->closeLvInfo(); }
// The index comes from the target that was hit, so the targets must be numbered the way this
// method counts lines.
void openLine(Overlay o, Choice line)     { o.ranch().m_pBook->openMonInfo(line.index); }
void takeLineReward(Overlay o, Choice)    { o.ranch().m_pBook->getMonInfoCash(); }
void closeLine(Overlay o, Choice)         { o.ranch().m_pBook->closeMonInfo(); }
void upgradeEgg(Overlay o, Choice)        { o.ranch().m_pEggLab->eggUpgrade(); }
void claimQuest(Overlay o, Choice quest)  { o.ranch().m_pQuest->getQuestReward(quest.index, quest.at); }
void fillTeam(Overlay o, Choice)          { o.ranch().m_pMonster->autoBTSetting(); }
void goToWorldMap(Overlay o, Choice)      { o.ranch().m_nNextScene = SceneCode::WorldMap; }
// Runs after the step's wait has begun. The zoom takes 0.5 seconds and the step waits 1, so the
// area panel is up before the next text.
void zoomIn(Overlay o, Choice)            { o.worldMap().zoomInStage(0); }
void switchAutoRetry(Overlay o, Choice)   { o.worldMap().changeAutoPlay(); }
void startBattle(Overlay o, Choice)       { o.worldMap().startBattle(0); }
void pickEnemy(Overlay o, Choice enemy)   { o.battle().m_pBattleMonster->on_Target(enemy.index); }
void declareVictory(Overlay o, Choice)    { o.battle().set_BattleClear(); }
void goToRanch(Overlay o, Choice)         { o.battle().battleFarm(); }
void train(Overlay o, Choice type)        { o.ranch().m_pGym->typeLvUp(type.index); }
void exchangeRubies(Overlay o, Choice)    { o.ranch().m_pRuby->startChange(false); }
// clang-format on

// The doctor's gifts. Each reaches storage in the same flush as the progress that says it was given.

void giveGold(Overlay overlay, Choice) {
    constexpr int kGold = 100'000;
    overlay.ranch().m_pUi->dropItem(ItemKind::Gold, kGold, screenCentre(), {}, RanchZ::Drop, false);
    overlay.ranch().setQuestData(QuestKind::EarnGold, kGold);
    // Not flushed here; endTextBox() has already noted the progress, also unflushed, before it
    // runs this gift.
    g_GData->getGold(kGold, kNoFlush);
}

void giveCreature(Overlay overlay, Choice) {
    constexpr int kKind = 7;
    constexpr int kGrade = 1;
    // The step's progress is tied to the saving of creatures and not to the end of the text, so
    // closing the text alone doesn't count the gift as given.
    overlay.ranch().m_pMonster->makeMonster(kKind, kGrade, CreatureType::Health);
}

void giveEggs(Overlay overlay, Choice) {
    constexpr int kEggs = 10;
    g_GData->addEggs(kEggs, kNoFlush);
    overlay.ranch().announceEggs(kEggs);
}

/// Not saved: the exchange that follows spends them, and a game that ends before it gives them again.
void lendRubies(Overlay overlay, Choice) {
    // Adds the price of one exchange, so even a player without rubies can pay for it. The sum
    // stops at the type's limit instead of overflowing.
    g_GData->m_nRuby = saturatingAdd(g_GData->m_nRuby, RubyLayer::kSinglePrice);
    // The button has to be refreshed, since the ruby count was changed directly.
    overlay.ranch().m_pRuby->setChangeBtn();
}

// The table's notation.

struct Row : TutoStepInfo {
    // Returns a changed copy, which is what lets calls be chained in a constant expression. T is
    // deduced from the field alone; type_identity_t keeps the value out of it, so that nullptr,
    // lambdas or braces convert to the field's type.
    template <class T>
    constexpr Row with(T TutoStepInfo::*field, std::type_identity_t<T> value) const {
        Row row = *this;
        row.*field = value;
        return row;
    }

    // Read only when a text step starts. A touch step is skipped by having no targets instead.
    constexpr Row onlyIf(Condition condition) const { return with(&Row::needs, condition); }
    constexpr Row delayed(float seconds) const { return with(&Row::delay, seconds); }
    constexpr Row pressed(TutoPress style) const { return with(&Row::press, style); }
    // Checked when the finger lifts, so a tap that comes too early does nothing and the step goes
    // on waiting. A press that acts at once doesn't ask it.
    constexpr Row once(Condition condition) const { return with(&Row::ready, condition); }
    // With 0, a touch step ends before its action runs. The steps that change the scene rely on
    // this: the tutorial is already off when the next scene is requested.
    constexpr Row waits(float seconds) const { return with(&Row::wait, seconds); }
    constexpr Row then(TutoNext successor) const { return with(&Row::next, successor); }
    // The resume step may lie past the following one. Step 1 saves 3, because the popup that step
    // 2 closes would be gone after a restart.
    constexpr Row saves(int resumeAt, int trigger = TutoSave::kOnCompletion) const {
        return with(&Row::save, {TutoSave::What::Progress, resumeAt, trigger});
    }
    // For the tutorials that keep a flag of their own instead of a step number.
    constexpr Row saves(TutoSave::What flag, int trigger = TutoSave::kOnCompletion) const {
        return with(&Row::save, {.what = flag, .trigger = trigger});
    }
};

constexpr float kUsualWait = 0.5f;

// The gift runs when the last page is closed, and also not at all if the step is passed over.
constexpr Row text(int number, Row::Action gift = nullptr) {
    return {{.number = number, .kind = TutoKind::Text, .action = gift}};
}

// An empty result from the target function skips the step, at its start or in any later frame, and
// its action is then not run.
constexpr Row touch(int number, TutoTargets (*targets)(Overlay), Row::Action action) {
    return {{.number = number, .kind = TutoKind::Touch, .targets = targets, .action = action, .wait = kUsualWait}};
}

constexpr Row drag(int number, TutoGesture gesture) {
    return {{.number = number, .kind = TutoKind::Drag, .gesture = gesture, .wait = kUsualWait}};
}

constexpr Row hatch(int number) {
    // The hand points at the button even with no egg left; the tap counts once there is one.
    return touch(number, hud<&FarmUiClass::m_pHatchBtn>, hatchEgg).once(hasEgg);
}

/// Whether a creature is new depends on the types that hatched; without a popup the step is passed over.
constexpr Row dismissPopup(int number) {
    // The popup is a target as soon as it is there, but a tap closes it only when it takes touches
    // itself.
    return touch(number, newCreatureBack, closeNewCreature).once(newCreatureStands);
}

constexpr TutoPress kSilently{.sound = nullptr};
// For targets that may have no button to enlarge.
constexpr TutoPress kAnywhere{.sound = nullptr, .grows = false};
// Acts when the finger goes down. The touch is forgotten at once, so lifting the finger doesn't
// choose a second time.
constexpr TutoPress kBoardPress{.sound = sfx::kBaseLevel, .grows = false, .actsAtOnce = true};
// Looks and sounds like the press above but acts on release.
constexpr TutoPress kBoardTap{.sound = sfx::kBaseLevel, .grows = false};
constexpr TutoPress kEnemyPress{.sound = nullptr, .grows = false, .actsAtOnce = true};

using enum TutoGesture;
using enum TutoNext;
using enum TutoSave::What;
using Hud = FarmUiClass;
using Ranch = FarmScene;

// The pages of the text steps are in TutoTexts.cpp.
constexpr std::array kSteps{
    // Hatching and merging.
    text(0).delayed(1),
    hatch(1).waits(3.2f).saves(3, CreaturesSaved),
    dismissPopup(2),
    text(3),
    hatch(4).waits(3.2f).saves(6, CreaturesSaved),
    dismissPopup(5),
    drag(6, Merge).saves(8, CreaturesSaved),
    dismissPopup(7),

    // The shop, and a hatch that the drink raises.
    text(8),
    touch(9, hud<&Hud::m_pShopHouse>, enterHouse<&Ranch::openShop>),
    text(10),
    touch(11, videoDrinkButton, takeFreeDrink).saves(13),
    touch(12, menu<&Ranch::m_pShop, &ShopLayer::m_pBackBtn>, ranchDoes<&Ranch::closeShop>),
    hatch(13).waits(3.7f).saves(19, CreaturesSaved).then(FollowingIfPopup),
    dismissPopup(14),
    dismissPopup(15),

    // Levels.
    text(16).onlyIf(shows<levelUpPopup>),
    touch(17, levelUpPopup, ranchDoes<&Ranch::closeLvUp>).pressed(kAnywhere),
    dismissPopup(18),
    touch(19, hud<&Hud::m_pLvBoardTouch>, openLevelInfo).pressed(kBoardPress),
    text(20),
    touch(21, hud<&Hud::m_pLvBoardTouch>, closeLevelInfo).pressed(kBoardTap).saves(22),

    // The book.
    text(22),
    drag(23, Merge).saves(25, CreaturesSaved),
    dismissPopup(24),
    text(25),
    touch(26, hud<&Hud::m_pBookBtn>, ranchDoes<&Ranch::openBook>),
    text(27),
    touch(28, completeBookLine, openLine).pressed(kSilently),
    touch(29, lineRewardButton, takeLineReward).waits(2).saves(32),
    touch(30, lineCloseButton, closeLine),
    touch(31, menu<&Ranch::m_pBook, &BookLayer::m_pCloseBtn>, ranchDoes<&Ranch::closeBook>),

    // The egg lab.
    text(32, giveGold).waits(2).saves(33),
    touch(33, hud<&Hud::m_pEggLabHouse>, enterHouse<&Ranch::openEggLab>),
    text(34),
    touch(35, menu<&Ranch::m_pEggLab, &EggLabLayer::m_pUpBtn>, upgradeEgg).waits(3).saves(38, EggUpgraded),
    text(36),
    touch(37, menu<&Ranch::m_pEggLab, &EggLabLayer::m_pBackBtn>, ranchDoes<&Ranch::closeEggLab>),

    // Quests.
    text(38),
    touch(39, hud<&Hud::m_pQuestBtn>, ranchDoes<&Ranch::openQuest>),
    touch(40, goldQuestButton, claimQuest).waits(2).saves(43),
    text(41),
    touch(42, menu<&Ranch::m_pQuest, &QuestLayer::m_pCloseBtn>, ranchDoes<&Ranch::closeQuest>),

    // The team.
    text(43),
    drag(44, JoinTeam).saves(45),
    text(45, giveCreature).waits(0.5f).saves(47, CreaturesSaved),
    dismissPopup(46),
    text(47),
    touch(48, hud<&Hud::m_pAutoBTBtn>, fillTeam).waits(3).saves(49, TeamFilled),
    text(49),
    touch(50, hud<&Hud::m_pWmapDoor>, goToWorldMap).waits(0).then(Stop),

    // The world map.
    text(51).delayed(1),
    touch(52, firstArea, zoomIn).waits(1),
    text(53),
    touch(54, autoRetrySwitch, switchAutoRetry),
    text(55),
    touch(56, autoRetrySwitch, switchAutoRetry),
    touch(57, firstRound, startBattle).waits(0).then(Stop),

    // The first battle, and the farewell on the ranch.
    text(58).delayed(4).then(FollowingAfterFight),
    text(59).onlyIf(shows<enemies>),
    touch(60, enemies, pickEnemy).pressed(kEnemyPress).then(ResumeBattle),
    text(61, declareVictory).saves(63).then(ResumeBattle),
    touch(62, resultRanchButton, goToRanch).waits(0).then(Stop),
    text(63, giveEggs).saves(kTutorialFinished).then(Stop),

    // The gym.
    text(70),
    touch(71, hud<&Hud::m_pGymHouse>, enterHouse<&Ranch::openGym>),
    text(72),
    touch(73, gymButtons, train).waits(1).saves(GymDone),
    text(74),
    touch(75, menu<&Ranch::m_pGym, &GymLayer::m_pBackBtn>, ranchDoes<&Ranch::closeGym>).then(Stop),

    // The ruby exchange.
    text(76),
    touch(77, hud<&Hud::m_pRubyBtn>, ranchDoes<&Ranch::openRuby>),
    text(78, lendRubies),
    touch(79, menu<&Ranch::m_pRuby, &RubyLayer::m_pChangeBtn>, exchangeRubies)
        .waits(3)
        .saves(RubyDone, RubiesExchanged),
    text(80),
    touch(81, menu<&Ranch::m_pRuby, &RubyLayer::m_pBackBtn>, ranchDoes<&Ranch::closeRuby>).then(Stop),

    // The first transcendent creature.
    text(82).saves(TranscendenceDone).then(Stop),
};

// The steps above foresee the popups of a new ranch. Any other ranch may find and level up at any time.
constexpr std::array kDetours{
    dismissPopup(-1).then(Interrupted),
    touch(-1, levelUpPopup, ranchDoes<&Ranch::closeLvUp>).pressed(kAnywhere).then(Interrupted),
};

// Only step numbers are checked; flags and rows that save nothing pass. The binary search needs
// kTutorialResumeSteps to be in ascending order.
constexpr bool resumesAsSaved(const Row& row) {
    return row.save.what != TutoSave::What::Progress ||
           std::ranges::binary_search(kTutorialResumeSteps, row.save.resumeAt);
}
// A new row that resumes at a step outside that list stops the build, so the list has to be
// extended with it.
static_assert(std::ranges::all_of(kSteps, resumesAsSaved), "loading would set this progress back");

} // namespace

const TutoStepInfo* findTutoStep(int number) {
    // Searched by number and not used as an index, because the numbers jump from 63 to 70. Asking
    // for 64 gives null. The pointer stays valid, as the table is static.
    const auto found = std::ranges::find(kSteps, number, &Row::number);
    return found == kSteps.end() ? nullptr : &*found;
}

const TutoStepInfo* findTutoDetour(const TutoLayer& overlay, const TutoStepInfo& step) {
    // Steps that close one of these popups themselves are recognised by sharing its target
    // function. Without this, step 2 would be replaced by a detour for its own popup, and a
    // running detour would be interrupted again and again.
    const bool closesPopup = std::ranges::count(kDetours, step.targets, &Row::targets) > 0;
    // The scene must be checked before the search below, because the detours' targets reach for
    // the ranch, and that cast throws on the map or in battle.
    if (step.kind == TutoKind::Text || closesPopup || !dynamic_cast<const FarmScene*>(overlay.parent()))
        return nullptr;
    // The table's order decides when both popups are open: the new creature is closed first, then
    // the level-up once the step starts again.
    const auto found = std::ranges::find_if(kDetours, [&](const Row& row) { return !row.targets(overlay).empty(); });
    return found == kDetours.end() ? nullptr : &*found;
}
