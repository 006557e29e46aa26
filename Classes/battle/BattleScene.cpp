/*
 * Runs one battle from its setup to the choice of the next scene. The scene owns four parts, for
 * the data, the background, the combatants and the controls, and steps them once a frame. In
 * Standby the gauges fill until one is full; its owner attacks, and when attack and defence have
 * both ended the battle returns to Standby, clears the wave or is lost. Winning the last wave
 * stores the gains before the result screen or a story opens. Overlays steer the frame loop
 * through shared flags: m_bPause holds the turns, while m_bResult and m_bStory stop the clock.
 */
#include "battle/BattleScene.h"

#include "battle/BattleBGClass.h"
#include "battle/BattleDataClass.h"
#include "battle/BattleFailedLayer.h"
#include "battle/BattleMonsterClass.h"
#include "battle/BattlePauseLayer.h"
#include "battle/BattleResultLayer.h"
#include "battle/BattleStoryLayer.h"
#include "battle/BattleUiClass.h"
#include "battle/BattleZ.h"
#include "tutorial/TutoLayer.h"
#include "ui/Ui.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

constexpr float kEndVibrationSeconds = 0.5f;

template <class T>
std::unique_ptr<T> makePart(BattleScene* scene) {
    auto part = std::make_unique<T>();
    part->init(scene);
    return part;
}

// The part's release runs while the object still exists, and only then is it destroyed.
template <class T>
void releasePart(std::unique_ptr<T>& part) {
    part->release();
    part.reset();
}

/// Starts a run that the world map has asked for, and counts this battle into the run.
void countAutoRetry() {
    // Reading the request also clears it, so it starts one run only.
    if (std::exchange(g_GData->m_bAutoRetryReq, false)) {
        g_GData->m_bAutoRetry = true;
        g_GData->m_nAutoRetryCount = 0;
    }
    if (!g_GData->m_bAutoRetry)
        return;
    // With a limit of 3, three battles are counted and the fourth turns the run off, so that one
    // doesn't repeat by itself.
    if (g_GData->m_nAutoRetryCount >= BattleScene::kAutoRetryLimit)
        g_GData->m_bAutoRetry = false;
    else
        ++g_GData->m_nAutoRetryCount;
}

} // namespace

// Defined here, where the parts' types are complete, as unique_ptr needs that to destroy them.
BattleScene::BattleScene() = default;
BattleScene::~BattleScene() = default;

void BattleScene::init() {
    g_GData->m_nSceneType = SceneType::Battle;
    m_pBattleData = makePart<BattleDataClass>(this);
    m_pBattleBG = makePart<BattleBGClass>(this);
    m_pBattleMonster = makePart<BattleMonsterClass>(this);
    m_pBattleUi = makePart<BattleUiClass>(this);

    // Every part exists before the first one sets up its data or pictures, so they can reach each
    // other through the scene.
    initData();
    initImg();
    initLayer();
    initSound();
    // Comes before the loop starts, so a tutorial that opens here has set m_bPause by the first
    // frame.
    checkTuto(TutoStep::BattleStart);
    startMainRoop();
    m_notifications = messages().observe(msg::kNotification, [this](std::string_view text) { doNotification(text); });
}

void BattleScene::initData() {
    applySpeed();
    m_pBattleBG->initData();
    m_pBattleMonster->initData();
    m_pBattleUi->initData();
    countAutoRetry();
}

void BattleScene::initImg() {
    m_pBattleBG->initImg();
    m_pBattleMonster->initImg();
    m_pBattleUi->initImg();
}

void BattleScene::initLayer() {
    m_pResultLayer = add(BattleResultLayer::create(), {.z = BattleZ::EndScreen, .visible = false});
    m_pPauseLayer = add(BattlePauseLayer::create(), {.z = BattleZ::Pause, .visible = false});
    m_pFailedLayer = add(BattleFailedLayer::create(), {.z = BattleZ::EndScreen, .visible = false});
}

void BattleScene::initSound() {
    g_Sound->playBGM(bgm::kBattle);
}

void BattleScene::release() {
    // Stops listening first, so that no notification can ask for the pause screen while the parts
    // go away.
    m_notifications.reset();
    releasePart(m_pBattleData);
    releasePart(m_pBattleBG);
    releasePart(m_pBattleMonster);
    releasePart(m_pBattleUi);
    m_pPauseLayer->release();
    m_pResultLayer->release();
    m_pFailedLayer->release();
    if (m_pTutoLayer)
        m_pTutoLayer->release();
    SceneFrame::release();
}

// The turns.

void BattleScene::mainRoop(float dt) {
    // This and roopEnd run even while paused; the turns and the clock don't.
    m_pBattleMonster->roopGageMove();
    if (!m_bPause) {
        if (m_nBattleState == BattleState::Standby) {
            roopStandby(dt);
        } else if (m_nBattleState == BattleState::Attack) {
            m_pBattleMonster->roopAtkZoder();
            roopCheckTurnEnd();
        }
        // The clock isn't tied to the turn state, so it also runs while one wave gives way to the
        // next. It stops for good once an end screen opens.
        if (!m_bResult && !m_bStory) {
            m_pBattleData->m_pStage->m_fTime += dt;
            m_pBattleUi->set_TimeLabel();
        }
    }
    roopEnd();
}

void BattleScene::roopStandby(float dt) {
    // A new speed is taken up only between attacks, so an attack under way keeps the action time
    // it began with.
    if (std::exchange(m_bSpeedChange, false)) {
        applySpeed();
        m_pBattleMonster->reAction_Idle();
    }
    // A damaged save can leave no team at all, and then no turn would ever end.
    if (m_pBattleData->isTeamBeaten())
        set_BattleFailed();
    else if (!startDueAttack())
        fillGauges(dt);
}

// Starts one attack at most. Slots go from first to last with the team before the enemy in each,
// so a tie in one slot goes to the team. Others with a full gauge keep it and wait for the next
// Standby.
bool BattleScene::startDueAttack() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (const int side : {Side::Team, Side::Enemy}) {
            _BattleMonster* combatant = m_pBattleData->living(side, slot);
            if (!combatant || combatant->m_fGage < combatant->m_fGageMax)
                continue;
            // Subtracting keeps the surplus: a gauge at 1.03 of 1 goes on from 0.03, so long
            // frames cost no one time.
            combatant->m_fGage -= combatant->m_fGageMax;
            m_nBattleState = BattleState::Attack;
            m_pBattleMonster->set_AtkState(side, slot);
            return true;
        }
    }
    return false;
}

void BattleScene::fillGauges(float dt) {
    for (const int side : {Side::Team, Side::Enemy}) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (_BattleMonster* combatant = m_pBattleData->living(side, slot)) {
                // Runs only when no attack is due, so the gauges stand still during attacks. At
                // double speed they gain 2 a second instead of 1.
                combatant->m_fGage += m_fGageSpeed * dt;
                m_pBattleMonster->set_SpeedGage(side, slot);
            }
        }
    }
}

void BattleScene::roopCheckTurnEnd() {
    if (!m_pBattleMonster->m_bAtkEnd || !m_pBattleMonster->m_bDefEnd)
        return;
    // Asked before the team's defeat, so if both sides fall in the same turn, the player wins.
    if (m_pBattleData->isWaveCleared()) {
        // The tutorial has its say first, and then clears the wave itself.
        if (m_pTutoLayer)
            checkTuto(TutoStep::BattleWon);
        else
            set_BattleClear();
    } else if (m_pBattleData->isTeamBeaten()) {
        set_BattleFailed();
    } else {
        set_StandbyState();
    }
}

void BattleScene::changeSpeed() {
    g_GData->m_bSpeedX2 = !g_GData->m_bSpeedX2;
    g_GData->saveSysData(SaveKey::SpeedX2, kFlush);
    m_pBattleUi->set_x2_Btn();
    // Only a request; roopStandby applies it.
    m_bSpeedChange = true;
}

void BattleScene::applySpeed() {
    // The two values mirror each other: speed 2 halves the action time to 0.5.
    m_fGageSpeed = g_GData->m_bSpeedX2 ? 2 : 1;
    m_fActionTime = 1 / m_fGageSpeed;
}

// The ends of a wave.

void BattleScene::set_BattleClear() {
    if (!m_pBattleData->isLastWave()) {
        // Neither Standby nor Attack, so mainRoop starts no turns until the state changes again.
        m_nBattleState = BattleState::WaveCleared;
        m_pBattleBG->set_RoundClear();
        m_pBattleMonster->set_RoundClear();
        return;
    }

    m_nBattleState = BattleState::Won;
    const _StageDB& stage = m_pBattleData->stage();
    // Has to be read before storeGains, since it asks about the stars held before this victory.
    // Only the last round of an area counts, and only if it had no star yet.
    const bool areaFirstCleared =
        stage.m_nRound == kLastRound && g_GData->m_aStar[stage.m_nMode][stage.m_nArea][stage.m_nRound] < 1;
    storeGains();
    if (areaFirstCleared)
        startStory(BattleStoryLayer::kAreaStory);
    else
        openResult();
}

void BattleScene::initNextStage() {
    // The data moves to the next wave first, ahead of the two parts that show it.
    m_pBattleData->initNextRound();
    m_pBattleBG->initNextRound();
    m_pBattleMonster->initNextRound();
}

void BattleScene::set_BattleFailed() {
    m_nBattleState = BattleState::Lost;
    if (m_pTutoLayer)
        m_pTutoLayer->battleLost();
    openFailed();
}

void BattleScene::storeGains() {
    BattleDataClass& data = *m_pBattleData;
    // Works out the bonus amounts that the sums below read, so it must come first.
    data.settleBonuses();
    const _BattleGetItem& loot = *data.m_pGetItem;
    const int exp = saturatingAdd(loot.m_nExp, loot.m_nPlusExp);
    const int gold = saturatingAdd(loot.m_aItem[ItemKind::Gold], loot.m_aPlusItem[ItemKind::Gold]);
    const int gems = saturatingAdd(loot.m_aItem[ItemKind::Gems], loot.m_aPlusItem[ItemKind::Gems]);

    setQuestData(QuestKind::EarnGold, gold);
    setQuestData(QuestKind::EarnGems, gems);
    setQuestData(QuestKind::Explore, 1);
    if (const _StageDB& stage = data.stage(); stage.m_nRound == kLastRound)
        setQuestData(QuestKind::ClearArea, stage.m_nMode * kAreaCount + stage.m_nArea + 1);

    if (g_GData->endBattleData(exp, gold, gems, data.m_nUserDieCount, data.m_pStage->m_fTime))
        rewardNewLevel();
}

void BattleScene::rewardNewLevel() {
    // The maximum keeps a player who already has room for more eggs from losing any.
    g_GData->m_nEggCount = std::max(g_GData->m_nEggCount, LvDBClass::getLv(g_GData->m_nLv)->m_nMaxEgg);
    g_GData->saveData(SaveKey::EggCount, kNoFlush);
    setQuestData(QuestKind::RanchLevel, g_GData->m_nLv);
}

void BattleScene::setQuestData(int type, int value) {
    // A level or an area is a record that only a higher value replaces; the other kinds add up
    // from battle to battle.
    const bool isRecord = type == QuestKind::RanchLevel || type == QuestKind::ClearArea;
    // The level is reported after the victory's own flush.
    g_GData->setQuestData(type, isRecord ? QuestProgress::KeepMaximum : QuestProgress::Add, value,
                          type == QuestKind::RanchLevel ? kFlush : kNoFlush);
}

// Overlays.

void BattleScene::endFighting(const char* jingle) {
    g_Sound->stopBGM();
    g_Sound->playEff(jingle);
    g_Sound->playVib(kEndVibrationSeconds);
    m_bTouch = false;
    // Besides stopping the clock, this keeps a notification from opening the pause screen over an
    // end screen.
    m_bResult = true;
    m_pBattleUi->moveRetryAside();
}

void BattleScene::openResult() {
    endFighting(sfx::kClear);
    m_pResultLayer->openLayer();
}

void BattleScene::openFailed() {
    endFighting(sfx::kFailed);
    m_pFailedLayer->openLayer();
}

void BattleScene::openPause() {
    m_bTouch = false;
    m_bPause = true;
    m_pPauseLayer->openLayer();
}

void BattleScene::startStory(int story) {
    // The layer is made once and kept. From then on doNotification no longer opens the pause
    // screen.
    if (!m_pStoryLayer)
        m_pStoryLayer = add(BattleStoryLayer::create(), {.z = BattleZ::Guide});
    m_bStory = true;
    m_pBattleUi->moveRetryAside();
    m_pStoryLayer->startBattleStory(story);
}

void BattleScene::checkTuto(int step) {
    // A tutorial layer that already exists gets its further steps without asking again whether the
    // expedition is due.
    if (g_GData->m_bTutoOn || (!m_pTutoLayer && !TutoLayer::isExpeditionDue()))
        return;
    if (!m_pTutoLayer)
        m_pTutoLayer = add(TutoLayer::create(), {.z = BattleZ::Guide});
    m_bPause = true;
    m_pTutoLayer->startTuto(step);
}

void BattleScene::doNotification(std::string_view text) {
    if (text == msg::kPause && !m_pTutoLayer && !m_pStoryLayer && !m_bPause && !m_bResult)
        openPause();
}

// Exits.

void BattleScene::requestExit(SceneCode next) {
    // The first request wins; later ones are dropped once the scene is leaving.
    if (!isLeaving())
        m_nNextScene = next;
}

void BattleScene::battleQuit() {
    // Checked here as well as in requestExit, so that a late call doesn't set m_bFromBattle for
    // another exit.
    if (isLeaving())
        return;
    g_GData->m_bFromBattle = true;
    requestExit(SceneCode::WorldMap);
}

void BattleScene::battleNext() {
    // Stages are numbered through all the areas of a mode. With 10 rounds to an area, stage 19
    // leads to 20, which is area 2, round 0. After the mode's last stage nothing happens.
    const int next = m_pBattleData->stage().m_nStage + 1;
    if (isLeaving() || next >= kAreaCount * kRoundCount)
        return;
    g_GData->m_nArea = next / kRoundCount;
    g_GData->m_nRound = next % kRoundCount;
    requestExit(SceneCode::Battle);
}
