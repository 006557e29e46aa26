// The machine that runs the steps: how one starts, what it saves, what follows it, and who gets a touch.

#include "tutorial/TutoLayer.h"

#include "battle/BattleScene.h"
#include "ranch/FarmScene.h"
#include "title/WmapScene.h"
#include "ui/Ui.h"

#include <utility>

using namespace engine;

namespace {

constexpr float kFightSeconds = 4;
// As the hand's anchor, it makes the hand's position the point that the finger touches.
constexpr Vec2 kFingertip{0.5f, 0.9f};

} // namespace

void TutoLayer::init() {
    initData();
    initImg();
    everyFrame([this](float dt) { mainRoop(dt); });
}

// Only forgets the guide hand without removing it, so release() has to remove the children first.
void TutoLayer::initData() {
    forgetTouch();
    m_bTouch = false;
    m_bTouchMonster = false;
    m_nMode = TutoKind::None;
    m_pGuide = nullptr;
}

void TutoLayer::release() {
    stopTimers();
    removeChildren();
    initData();
    g_GData->m_bTutoOn = false;
}

FarmScene& TutoLayer::ranch() const {
    // Casting to a reference throws if the parent is another kind of scene. A step may therefore
    // call only the accessor of the scene it runs in.
    return dynamic_cast<FarmScene&>(*parent());
}

WmapScene& TutoLayer::worldMap() const {
    return dynamic_cast<WmapScene&>(*parent());
}

BattleScene& TutoLayer::battle() const {
    return dynamic_cast<BattleScene&>(*parent());
}

// A guide hand exists only while a touch or drag step waits for the player, so no popup is looked
// for during the wait after a step. A running detour isn't interrupted by itself, because
// findTutoDetour() finds nothing for a step that closes popups.
void TutoLayer::mainRoop(float dt) {
    if (m_nMode == TutoKind::Text)
        roopReadText(dt);
    else if (m_pGuide && findTutoDetour(*this, script()))
        interrupt();
    else if (m_nMode == TutoKind::Touch && m_pGuide)
        followTarget();
}

void TutoLayer::interrupt() {
    // Comes first, while the mode and the hand are still there: it puts a dragged creature back or
    // restores a pressed button.
    touchCancelled();
    forgetTouch();
    removeGuide();
    startTuto(m_nStep);
}

void TutoLayer::startTuto(int step) {
    // A battle that is won within the free fight goes straight to its victory text.
    m_fightTimer.stop();
    g_GData->m_bTutoOn = true;
    m_nStep = step;
    if (!findTutoStep(step))
        return;
    // Asks about the step itself and not script(), which would still answer with the detour that
    // has just ended.
    m_pDetour = findTutoDetour(*this, *findTutoStep(step));
    m_nMode = script().kind;
    if (m_nMode == TutoKind::Text)
        startTextBox();
    else if (m_nMode == TutoKind::Touch)
        startTouchMode();
    else
        startDragMode();
}

// script() still describes the ending step here, because m_nStep and m_pDetour change only in
// startTuto(). The flag is cleared first, and a following step sets it again.
void TutoLayer::endTuto() {
    m_nMode = TutoKind::None;
    m_bTouch = false;
    g_GData->m_bTutoOn = false;
    switch (script().next) {
    case TutoNext::Following:
        startTuto(m_nStep + 1);
        break;
    case TutoNext::FollowingIfPopup:
        // With neither popup open the tutorial rests here, and the scene takes touches again.
        if (!tuto::newCreatureBack(*this).empty() || !tuto::levelUpPopup(*this).empty())
            startTuto(m_nStep + 1);
        break;
    case TutoNext::FollowingAfterFight:
        battle().m_bPause = false;
        m_fightTimer = after(kFightSeconds, [this] { battleTarget(); });
        break;
    case TutoNext::Interrupted:
        // A detour leaves m_nStep alone, so this is the step that was waiting before the popup
        // came.
        startTuto(m_nStep);
        break;
    case TutoNext::ResumeBattle:
        battle().m_bPause = false;
        break;
    case TutoNext::Stop:
        break;
    }
}

void TutoLayer::passOver() {
    removeGuide();
    // Saves whatever the trigger is, since the event that a skipped step waits for may not come.
    saveProgress();
    endTuto();
}

void TutoLayer::battleTarget() {
    // First, because with no enemy left the steps are passed over and resume the battle at once.
    battle().m_bPause = true;
    startTuto(m_nStep + 1);
}

void TutoLayer::battleLost() {
    // A player who set out early still has the gift creature to come, and a better chance with it.
    if (g_GData->m_nTutoStep >= TutoStep::AfterGiftCreature)
        saveTuto(kNoFlush, TutoStep::Farewell);
}

bool TutoLayer::isExpeditionDue() {
    return g_GData->m_nTutoStep < TutoStep::Farewell;
}

void TutoLayer::saveTutoSrcIn(int source) {
    // The completion trigger belongs to the step's own end and is refused from outside. The lookup
    // guards script(), which would dereference null for a number without a step.
    if (findTutoStep(m_nStep) && source != TutoSave::kOnCompletion)
        saveOn(source);
}

void TutoLayer::saveOn(int trigger) {
    if (script().save.trigger == trigger)
        saveProgress();
}

void TutoLayer::saveProgress() {
    switch (const TutoSave& save = script().save; save.what) {
    case TutoSave::What::Nothing:
        return;
    case TutoSave::What::Progress:
        return saveTuto(kNoFlush, save.resumeAt);
    case TutoSave::What::GymDone:
        return saveTutoGym();
    case TutoSave::What::RubyDone:
        return saveTutoRuby();
    case TutoSave::What::TranscendenceDone:
        return saveTutoTrans();
    }
}

void TutoLayer::saveTuto(bool flush, int value) {
    // Without a value, step 5 would store 6.
    g_GData->m_nTutoStep = value == kFollowingStep ? m_nStep + 1 : value;
    g_GData->saveData(SaveKey::TutoStep, flush);
}

void TutoLayer::saveTutoGym() {
    g_GData->m_bTutoGym = true;
    g_GData->saveData(SaveKey::TutoGym, kNoFlush);
}

void TutoLayer::saveTutoRuby() {
    g_GData->m_bTutoRuby = true;
    g_GData->saveData(SaveKey::TutoRuby, kNoFlush);
}

void TutoLayer::saveTutoTrans() {
    g_GData->m_bTutoTrans = true;
    // Flushes at once, unlike the other two flags: its step has no action whose flush could carry
    // it.
    g_GData->saveData(SaveKey::TutoTrans, kFlush);
}

void TutoLayer::touchBegan(const Touch& touch) {
    if (m_nMode == TutoKind::Touch)
        pressTarget(touch);
    else if (m_nMode == TutoKind::Drag)
        pickUpCreature(touch);
}

void TutoLayer::touchMoved(const Touch& touch) {
    if (m_bTouchMonster)
        ranch().m_pMonster->moveMonster(touch.at);
}

void TutoLayer::touchEnded(const Touch& touch) {
    // The first tap completes a page that is still being typed, the next one turns it.
    if (m_nMode == TutoKind::Text)
        isPageComplete() ? nextTextStart() : skipText();
    else if (m_nMode == TutoKind::Touch)
        releaseTarget(touch);
    else if (m_bTouchMonster)
        dropCreature(touch);
}

void TutoLayer::touchCancelled() {
    if (m_nMode == TutoKind::Touch)
        letGoOfTarget();
    else if (m_bTouchMonster)
        putCreatureBack();
}

void TutoLayer::addGuide() {
    m_pGuide =
        add(sprite("farmui/guide.png"), {.anchor = kFingertip, .z = ZGuide, .scale = kLiftedGuideScale, .opacity = 0});
    // Touches count from the moment the hand is added, even while it is still transparent.
    m_bTouch = true;
}

void TutoLayer::removeGuide() {
    m_bTouch = false;
    // The pointer is cleared so that mainRoop() stops using the hand. A skipped text step arrives
    // here without one.
    if (m_pGuide)
        std::exchange(m_pGuide, nullptr)->remove();
}
