/*
 * Runs the real game headless on a save with everything unlocked, so that heavy scenes can be
 * measured frame by frame. The constructor launches the game, overwrites its state and waits for
 * the title to be ready. After that, callers either put a scene on stage at once through enter()
 * or go through the game's own fade with changeScene(). Frames run through advance(), which also
 * yields the draw list.
 */
#include "bench/LateGame.h"

#include "battle/BattleScene.h"
#include "battle/BattleUiClass.h"
#include "core/GameApplication.h"
#include "core/TeamSave.h"
#include "ranch/FarmScene.h"
#include "ranch/RanchSave.h"
#include "title/TitleScene.h"
#include "ui/Ui.h"

using namespace engine;

namespace bench {
namespace {

// Changes the state in memory only; writeSave() stores it afterwards with saveAllData().
void openEverything(SavedState& save) {
    save.m_bIntroViewed = true;
    save.m_nTutoStep = kTutorialFinished;
    save.m_bTutoGym = save.m_bTutoRuby = save.m_bTutoTrans = save.m_bFacebookDone = save.m_bReviewDone = true;
    save.m_nLv = kTopRanchLevel;
    save.m_nEggGrade = kTopEggGrade;
    save.m_nEggCount = 999;
    save.m_nGold = save.m_nCash = save.m_nRuby = 1'234'567;
    for (auto& kind : save.m_aBook) {
        for (auto& line : kind)
            line.fill(BookFlag::Rewarded);
    }
    save.m_nMode = save.m_nModeOpen = MapMode::Master;
    save.m_aLastArea.fill(kLastArea);
    save.m_aLastRound.fill(kLastRound);
    for (int mode = 0; mode < kModeCount; ++mode) {
        save.m_aAreaOpen[mode].fill(true);
        for (auto& area : save.m_aStar[mode])
            area.fill(kMaxStars);
    }
}

} // namespace

LateGame::LateGame(const LateGameOptions& options)
    : m_host(options.store ? *options.store : m_memory, {.deviceLanguage = options.language, .view = options.view}) {
    // Launching comes first because writeSave() works on the running game's g_GData.
    m_host.runtime().launch(std::make_unique<GameApplication>());
    writeSave(options);
    while (!runningLayer<TitleScene>().m_bReady)
        advance();
}

void LateGame::writeSave(const LateGameOptions& options) {
    openEverything(*g_GData);

    // A stride that shares no factor with the number of glowing creatures visits them all, in mixed sizes.
    constexpr int kGlowing = kCreatureIdCount / 2;
    // Places 0, 1 and 2 give the offsets 0, 37 and 74, wrapped at kGlowing. With more than
    // kGlowing creatures the ids start to repeat.
    constexpr int kStride = 37;
    std::vector<int> ids;
    for (int place = 0; place < options.creatures; ++place)
        ids.push_back(kGlowing + place * kStride % kGlowing);
    saveRanchIds(ids);
    // Fills each team slot with the last kind at the last grade, taking the types in turn.
    for (int slot = 0; slot < kSlotCount; ++slot)
        saveTeamSlot(slot, creatureId(kKindCount - 1, slot % kTypeCount, kGradeCount - 1));
    g_GData->saveAllData();
}

const DrawList& LateGame::advance() {
    // The record of sounds is the host's, and its growth must not count as the game's.
    m_host.clearEvents();
    m_host.step();
    return m_host.runtime().prepareFrame();
}

void LateGame::advance(int frames) {
    for (; frames > 0; --frames)
        advance();
}

// Area and round are set before the scene is created, so a battle finds the last round already
// chosen while it is being built.
void LateGame::enter(SceneCode scene) {
    g_GData->m_nArea = kLastArea;
    g_GData->m_nRound = kLastRound;
    director().runScene(createSceneFor(scene));
}

FarmScene& LateGame::enterRanch() {
    enter(SceneCode::Ranch);
    return runningLayer<FarmScene>();
}

BattleScene& LateGame::enterBattle() {
    enter(SceneCode::Battle);
    return runningLayer<BattleScene>();
}

// A battle frame counts as idle only if it began in Standby and left both the state and the
// collected items unchanged; the frame in which Standby ends is therefore not idle. The frame must
// not replace the battle scene, which is read again afterwards.
bool LateGame::isIdleDuring(const std::function<void()>& frame) {
    const auto* battle = dynamic_cast<BattleScene*>(&runningLayer());
    if (!battle) {
        frame();
        return true;
    }
    const auto progress = [battle] { return std::pair(battle->m_nBattleState, battle->m_pBattleUi->m_aGetItem); };
    const auto before = progress();
    frame();
    return before.first == BattleState::Standby && progress() == before;
}

void LateGame::changeScene(SceneCode next) {
    runningLayer().m_nNextScene = next;
    // The request is taken up in a later frame, so the start of the fade is awaited first. Without
    // this loop the next one could end at once, before any fade had begun.
    while (!director().isFading())
        advance();
    while (director().isFading())
        advance();
}

} // namespace bench
